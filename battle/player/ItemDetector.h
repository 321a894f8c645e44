// The player's pick-up range: a trigger that follows the player and sets `isForcedMove` on every pick-up
// (a collider tagged "Item") it touches, so that the pick-up starts closing on the player. Its size is
// the player's range multiplier, taken once when it starts (the player's stats are in place by then).
// Its object must not carry the "Player" tag, or touching the range would already use a pick-up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class ItemDetector : public engine::Component {
public:
    engine::Ref<Player> player;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
