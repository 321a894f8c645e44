// A short effect of the hub (the landing dust, the level-up burst): its picture swells and fades over
// its life and then the effect destroys itself.
#pragma once

#include "engine/core/Component.h"

class HubEffect : public engine::Component {
public:
    float life = 0.5f;
    float endScale = 2.0f;

    void Start() override;
};
