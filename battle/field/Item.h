// The shared part of every pick-up: once the player's pick-up range has touched it, it is pulled toward
// the player at 5 units per second; before that it stays where it fell. Its effect component (one of the
// Item_ kinds) applies the effect on touching the player and then removes the object through
// ItemDestroy. A pick-up is used once: the first effect to claim it wins, however many contacts reach it
// in the same physics step.
#pragma once

#include "battle/field/PickUpRules.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Player;

class Item : public engine::Component {
public:
    int itemIndex = 0;
    engine::Ref<Player> player;
    bool isForcedMove = false;
    engine::Vec3 startPosition{};
    float forcedMoveSpeed = PickUpRules::kForcedMoveSpeed;

    // True the first time only: the caller then applies its effect.
    bool Claim();
    bool IsUsed() const { return used_; }
    // Plays "GetItem" and removes the pick-up.
    void ItemDestroy();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool used_ = false;
};
