// Marks the shield visual of the shield skill (the object named "ShieldEffect" around the player). The
// charges themselves live on the player, whose damage gate spends them and removes the visual at 0.
#pragma once

#include "engine/core/Component.h"

class Shield : public engine::Component {};
