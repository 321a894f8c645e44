/*
 * Passes each trigger contact and the missile's own position to MissileHitRule, looking the player
 * up again while the reference is empty and otherwise giving up.
 */
#include "battle/player/RotationMissile.h"

#include "battle/player/MissileHitRule.h"
#include "battle/player/Player.h"
#include "engine/physics/Collider.h"
#include "engine/util/Random.h"

using namespace engine;

void RotationMissile::Awake() {
    player = Player::Current();
}

void RotationMissile::OnTriggerEnter(Collider* other) {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p || !other) return;
    MissileHitRule::Apply(*p, other, transform().position(), Random::Global());
}
