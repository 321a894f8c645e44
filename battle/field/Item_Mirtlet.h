// The mirtlet: raises one of five upgrade counters drawn at random (one over its cap raises attack damage
// instead) and shows the notice of the drawn kind.
#pragma once

#include "battle/field/ItemEffect.h"

class Item_Mirtlet : public ItemEffect {
public:
    void ApplyEffect(Player& p, Item& item) override;
};
