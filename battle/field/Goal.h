// The stage's goal: a trigger that the player reaches to clear the stage. A monster that walks into it is
// removed (it dies without counting as a kill).
#pragma once

#include "engine/core/Component.h"

class Goal : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(engine::Collider* other) override;
};
