// The stamina pick-up: 30 stamina times the player's stamina-pick-up multiplier, capped at the maximum.
#pragma once

#include "battle/field/ItemEffect.h"

class Item_Stamina : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
