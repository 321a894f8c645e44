// The speed pick-up: the player runs 1.3 times faster for 5 s (a second pick-up restarts the time; the boosts
// do not add up).
#pragma once

#include "battle/field/ItemEffect.h"

class Item_MovementSpeed : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
