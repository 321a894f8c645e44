// The rainbow bean: for 5 s the player fires rings of shots instead of aimed volleys, and the character shows
// its rainbow emotion.
#pragma once

#include "battle/field/ItemEffect.h"

class Item_RainbowBean : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
