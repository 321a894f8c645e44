#include "battle/bosses/LineDodge.h"

#include "core/SoundManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"

using namespace engine;

void LineDodge::DestroyDodge() {
    Destroy(gameObject(), kLifeTime);
}

// From a faint warning stripe to the full bar, with a short swell.
void LineDodge::OnArmed() {
    if (SpriteRenderer* line = Line.Get()) line->color = line->color.WithAlpha(1);
    Tweens::PunchScale(transform(), {0, 0.6f, 0}, 0.25f, 6, 0.4f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayFX("PopupOpen");
}
