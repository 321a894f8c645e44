// The customer-support popup: how to reach the game's support and what to tell it. Static content with no
// behaviour of its own; the settings popup's support button opens it, and hidden it destroys itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class CsPopup : public engine::Component {
public:
    void OnDisable() override;
    static engine::Template Template();
};
