// The runner keeps its first line at full speed, whether or not it noticed the player.
#pragma once

#include "battle/monsters/MonsterWalker.h"

class SpeedMonster : public MonsterWalker {
protected:
    void Step(float dt, float speed) override;
};
