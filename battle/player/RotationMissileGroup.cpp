#include "battle/player/RotationMissileGroup.h"

#include "engine/core/Time.h"

#include "battle/stage/GameManager.h"
#include "battle/player/Player.h"

using namespace engine;

void RotationMissileGroup::Awake() {
    player = Player::Current();
}

void RotationMissileGroup::Update() {
    // The orbit stops with the stage.
    if (GameManager* gm = Player::BattleManager(); gm && gm->curGameState() == GameState::End) return;
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    transform().SetPosition(p->transform().position());
    transform().SetRotationZ(transform().rotationZ() + Time::deltaTime() * p->RotationMissileSpeed());
}
