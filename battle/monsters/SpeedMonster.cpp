/*
 * Step follows the direction taken at the start and never advances moveState.
 */
#include "battle/monsters/SpeedMonster.h"

#include "engine/core/Time.h"

using namespace engine;

void SpeedMonster::Step(float dt, float speed) {
    if (moveState == MonsterMoveState::Move) transform().Translate(moveDirection * dt * speed);
}
