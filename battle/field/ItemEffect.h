// The base of the pick-up effect components (Item_Hp, Item_Stamina, ...): when a collider tagged "Player"
// enters the pick-up's trigger, it claims the pick-up's Item (so that a second contact in the same step
// does nothing) and applies its own effect, which ends with ItemDestroy.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Item;
class Player;

class ItemEffect : public engine::Component {
public:
    engine::Ref<Player> player;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    // The effect on touching the player; called once per pick-up.
    virtual void ApplyEffect(Player& p, Item& item) = 0;
};
