/*
 * Start schedules the removal of a hazard that has a life, while Touch applies the player's
 * contact: the hit point goes first, then a tint chosen by trigger family.
 */
#include "battle/bosses/DodgeHazard.h"

#include "battle/bosses/LineDodge.h"
#include "battle/player/Player.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void DodgeHazard::DestroyDodge() {
    if (LifeTime() > 0) Destroy(gameObject(), LifeTime());
}

void DodgeHazard::Start() {
    if (destroyOnStart) DestroyDodge();
}

bool DodgeHazard::Touch(GameObject* hazard, Player& player, ContactFamily family) {
    if (!hazard) return false;
    // Charged before any sprite is looked for, so a hazard without one still costs a hit point.
    player.Hp(player.Hp() - 1);
    if (family == ContactFamily::Physics3D) {
        if (auto* line = hazard->GetComponent<LineDodge>())
            if (SpriteRenderer* sprite = line->Line.Get()) sprite->color = Color::Red();
    } else if (auto* sprite = hazard->GetComponent<SpriteRenderer>()) {
        sprite->color = Color::Red();
        // The tween outlives this call, so it holds a Ref and tests it in case the sprite is
        // destroyed before the 0.5 s end.
        Ref<SpriteRenderer> ref(sprite);
        Tweens::To(
            sprite, [ref] { return ref ? ref->color : Color::Black(); },
            [ref](Color c) {
                if (ref) ref->color = c;
            },
            Color::Black(), 0.5f)
            .SetEase(Ease::OutQuad);
    }
    return true;
}
