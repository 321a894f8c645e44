// The static explanation of awakening: points from user levels, the random ability, the maximum bonus and
// the reset. Destroys itself when hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class AwakeningInfoPopup : public engine::Component {
public:
    void OnDisable() override;
    static engine::Template Template();
};
