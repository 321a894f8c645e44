// The orbit: each frame it follows the player and turns about the screen's normal by the player's
// rotation missile speed (degrees per second); the orbiting missiles are its children.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class RotationMissileGroup : public engine::Component {
public:
    engine::Ref<Player> player;

    void Awake() override;
    void Update() override;
};
