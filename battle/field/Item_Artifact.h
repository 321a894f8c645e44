// The stage's artifact pick-up near the goal: the character shows its find, and the run counts one more
// artifact, which the stage result turns into an artifact reward.
#pragma once

#include "battle/field/ItemEffect.h"

class Item_Artifact : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
