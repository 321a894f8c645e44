// The giant walks at its full speed and, once it notices the player, heads straight at the player,
// re-aimed every frame.
#pragma once

#include "battle/monsters/MonsterWalker.h"

class GiantMonster : public MonsterWalker {
protected:
    void Step(float dt, float speed) override;
};
