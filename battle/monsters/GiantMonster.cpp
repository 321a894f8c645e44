/*
 * Moves the giant through the walk states: a straight line until the monster's isPlayerCatch is
 * seen, then one step standing still, then a chase.
 */
#include "battle/monsters/GiantMonster.h"

#include "battle/monsters/Monster.h"
#include "engine/core/Time.h"

using namespace engine;

void GiantMonster::Step(float dt, float speed) {
    Monster* m = monster();
    switch (moveState) {
        case MonsterMoveState::Move:
            transform().Translate(moveDirection * dt * speed);
            if (m && m->isPlayerCatch) moveState = MonsterMoveState::Catch;
            break;
        // No move is made in this state, so the giant pauses for one frame before it chases.
        case MonsterMoveState::Catch:
            moveState = MonsterMoveState::Chase;
            break;
        case MonsterMoveState::Chase: {
            Vec3 toPlayer = PlayerPosition() - transform().position();
            // Depth goes before normalising; a z gap would otherwise shorten the planar part of
            // the direction and slow the giant.
            toPlayer.z = 0;
            moveDirection = toPlayer.Normalized();
            transform().Translate(moveDirection * dt * speed);
            break;
        }
        case MonsterMoveState::Spawn:
            break;
    }
}
