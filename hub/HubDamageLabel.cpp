/*
 * Pops the label from 0.6 to full scale within 0.15 s and destroys it at 0.3 s.
 */
#include "hub/HubDamageLabel.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"

using namespace engine;

void HubDamageLabel::MainSceneLabelDestroyer() {
    Transform& t = transform();
    t.SetLocalScale({0.6f, 0.6f, 1});
    Tweens::Scale(t, 1.0f, 0.15f).SetEase(Ease::OutBack);
    Destroy(gameObject(), 0.3f);
}
