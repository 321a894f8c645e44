// The thorn area of the electric-thorn skill, carried around the player: any normal monster that touches
// it is killed outright (its hit points set to 0 as skill damage, so its death rule runs) and removed at
// once. Bosses pass through it unharmed.
#pragma once

#include "engine/core/Component.h"

class ElectricThorn : public engine::Component {
public:
    // Degrees per second that the thorn ring's visual child "Spikes" turns (a look only).
    static constexpr float kSpinSpeed = 240.f;

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
