// The health pick-up: one hit point plus the awakening bonus, through the player's damage gate (which caps it
// at the maximum); used up even at full health.
#pragma once

#include "battle/field/ItemEffect.h"

class Item_Hp : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
