// The common walker: it wanders at half its speed and, once it notices the player, turns towards the
// player (its direction blended, not renormalised) while speeding up to its full speed. ArmorMonster is
// the same at 0.7 of its speed before noticing.
#pragma once

#include "battle/monsters/MonsterWalker.h"

class NormalMonster : public MonsterWalker {
public:
    float wanderSpeed = 0;
    float chaseSpeed = 0;
    float currentSpeed = 0;
    engine::Ref<engine::GameObject> CatchSprite;

protected:
    // The fraction of its speed at which the monster wanders.
    virtual float WanderFactor() const { return 0.5f; }
    void SetupKind(float speed) override;
    void Step(float dt, float speed) override;
};
