/*
 * Keeps the group on the player's position and turns it every frame, so its children circle the
 * player.
 */
#include "battle/RotationMissileGroup.h"

#include "engine/core/Time.h"

#include "battle/GameManager.h"
#include "battle/Player.h"

using namespace engine;

void RotationMissileGroup::Awake() {
    player = Player::Current();
}

void RotationMissileGroup::Update() {
    if (!player) player = Player::Current();
    Player* p = player.Get();
    if (!p) return;
    transform().SetPosition(p->transform().position());
    // Scaled by frame time: a speed of 180 over 0.02 s adds 3.6 degrees.
    transform().SetRotationZ(transform().rotationZ() + Time::deltaTime() * p->RotationMissileSpeed());
}
