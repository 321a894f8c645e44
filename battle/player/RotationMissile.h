// One of the missiles that circle the player (a child of the orbit group). It hurts every monster it
// touches, again at each new contact, passes through obstacles and stays until the orbit is rebuilt.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class RotationMissile : public engine::Component {
public:
    engine::Ref<Player> player;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
