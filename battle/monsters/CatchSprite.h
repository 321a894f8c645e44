// The mark over a monster that has noticed the player: each time it is shown it removes itself 1 s later.
#pragma once

#include "engine/core/Component.h"

class CatchSprite : public engine::Component {
public:
    static constexpr float kLifetime = 1;
    void OnEnable() override;
};
