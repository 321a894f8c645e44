// The clear popup: places for the mission stars and the reward slots that the settlement fills, and the
// line under the title that a new highest stage rewrites with the player's ranking place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class StageClearPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> MissionStatus;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::Label> Label_Description;
};
