/*
 * Takes one hit point from the player when a 2-D trigger tagged "Dodge" is touched, and fades that
 * hazard's sprite from red to black.
 */
#include "battle/Player2DCollider.h"

#include "battle/Player.h"
#include "engine/anim/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void Player2DCollider::OnTriggerEnter2D(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Dodge")) return;
    if (!player) player = Player::Current();
    if (Player* p = player.Get()) p->Hp(p->Hp() - 1);
    if (SpriteRenderer* sprite = obj->GetComponent<SpriteRenderer>()) {
        // Red is set before the tween starts, because the tween is given just an end colour and
        // reads its start through the getter.
        sprite->color = Color::Red();
        // The callbacks test this Ref before use, as the hazard may be destroyed within the half
        // second.
        Ref<SpriteRenderer> ref = sprite;
        Tweens::To(
            sprite, [ref] { return ref ? ref->color : Color::Black(); },
            [ref](Color c) {
                if (ref) ref->color = c;
            },
            Color::Black(), 0.5f)
            .SetEase(Ease::OutQuad);
    }
}
