/*
 * Passes each touch to MissileHitRule with the missile's own position, until the battle has ended.
 */
#include "battle/RotationMissile.h"

#include "battle/GameManager.h"
#include "battle/MissileHitRule.h"
#include "battle/Player.h"
#include "engine/physics/Collider.h"
#include "engine/util/Random.h"

using namespace engine;

void RotationMissile::Awake() {
    player = Player::Current();
}

void RotationMissile::OnTriggerEnter(Collider* other) {
    if (GameManager* gm = Player::BattleManager(); gm && gm->curGameState() == GameState::End) return;
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p || !other) return;
    // The outcome is not used: the missile stays in place after a hit or a kill and can strike
    // again on a later touch.
    MissileHitRule::Apply(*p, other, transform().position(), Random::Global());
}
