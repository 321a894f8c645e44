#include "battle/monsters/NormalMonster.h"

#include "battle/monsters/Monster.h"
#include "engine/core/Time.h"

using namespace engine;

void NormalMonster::SetupKind(float speed) {
    wanderSpeed = currentSpeed = WanderFactor() * speed;
    chaseSpeed = speed;
}

// Wander straight; once the player is noticed, show the mark, then blend the direction towards the
// player (not renormalised, so a turn slows the monster) while the speed closes in on the chase speed.
void NormalMonster::Step(float dt, float /*speed*/) {
    Monster* m = monster();
    switch (moveState) {
        case MonsterMoveState::Move:
            transform().Translate(moveDirection * dt * wanderSpeed);
            if (m && m->isPlayerCatch) moveState = MonsterMoveState::Catch;
            break;
        case MonsterMoveState::Catch:
            if (GameObject* mark = CatchSprite.Get()) mark->SetActive(true);
            moveState = MonsterMoveState::Chase;
            break;
        case MonsterMoveState::Chase: {
            Vec3 toPlayer = PlayerPosition() - transform().position();
            toPlayer.z = 0;
            Vec3 target = toPlayer.Normalized();
            float t = math::Clamp01(Time::smoothDeltaTime() * 5);
            moveDirection = moveDirection + (target - moveDirection) * t;
            currentSpeed = currentSpeed + (chaseSpeed - currentSpeed) * math::Clamp01(dt * 5);
            transform().Translate(moveDirection * dt * currentSpeed);
            break;
        }
        case MonsterMoveState::Spawn:
            break;
    }
}
