// The armoured walker: a NormalMonster that wanders at 0.7 of its speed.
#pragma once

#include "battle/monsters/NormalMonster.h"

class ArmorMonster : public NormalMonster {
protected:
    float WanderFactor() const override { return 0.7f; }
};
