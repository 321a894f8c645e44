/*
 * Hands contacts with objects tagged Dodge to DodgeHazard::Touch as flat-physics contacts, finding
 * the player late if needed; without a player nothing happens.
 */
#include "battle/player/Player2DCollider.h"

#include "battle/bosses/DodgeHazard.h"
#include "battle/player/Player.h"
#include "engine/physics/Collider.h"

using namespace engine;

void Player2DCollider::OnTriggerEnter2D(Collider* other) {
    GameObject* obj = other ? other->gameObject() : nullptr;
    if (!obj || !obj->CompareTag("Dodge")) return;
    if (!player) player = Player::Current();
    if (Player* p = player.Get()) DodgeHazard::Touch(obj, *p, ContactFamily::Physics2D);
}
