#include "battle/player/RotationMissileGroup.h"

#include "battle/player/Player.h"
#include "engine/core/Time.h"

using namespace engine;

void RotationMissileGroup::Awake() {
    player = Player::Current();
}

void RotationMissileGroup::Update() {
    // The orbit keeps turning after the stage ends (a boss may still be summoning after a loss).
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    transform().SetPosition(p->transform().position());
    transform().SetRotationZ(transform().rotationZ() + Time::deltaTime() * p->RotationMissileSpeed());
}
