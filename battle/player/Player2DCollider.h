// On the character's flat trigger: a boss hazard of the flat kind that touches it costs the player one
// hit point, and its sprite flashes red and then darkens to black over 0.5 s (the hazards' touch rule).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Player;

class Player2DCollider : public engine::Component {
public:
    engine::Ref<Player> player;

    void OnTriggerEnter2D(engine::Collider* other) override;
};
