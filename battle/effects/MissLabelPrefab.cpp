/*
 * Start fires the pop trigger and schedules the object's own removal, so a copy plays once and
 * needs no clean-up by its creator.
 */
#include "battle/effects/MissLabelPrefab.h"

#include "battle/effects/DamageLabelRules.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

void MissLabelPrefab::Start() {
    if (engine::Animator* anim = Animator.Get()) anim->SetTrigger("Initialize");
    engine::Destroy(gameObject(), DamageLabelRules::kLabelLifetime);
}
