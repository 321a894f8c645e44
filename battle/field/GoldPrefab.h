// A gold coin dropped by a killed monster or boss, taken from the gold pool. It waits 1.5 s where it fell
// (again each time the pool hands it out), then closes on the player; near the player it shows the gold
// pick-up effect there and goes back to its pool. It carries no amount: the kill credits the gold.
#pragma once

#include "battle/field/PickUpRules.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Player;

class GoldPrefab : public engine::Component {
public:
    engine::Ref<Player> player;
    engine::Vec3 unusedPosition{};
    float flySpeed = PickUpRules::kGoldFlySpeed;
    float flyDelay = PickUpRules::kGoldFlyDelay;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
