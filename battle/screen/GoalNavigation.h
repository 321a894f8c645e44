// The goal arrow at the top of the battle screen: it turns toward the goal and shows the remaining
// distance ("12M"), empty once the player is within 1 of the goal. Each time it is shown it shakes once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class GoalNavigation : public engine::Component {
public:
    engine::Ref<engine::GameObject> NavigationImage;
    engine::Ref<engine::Label> Label_GoalRemainDistance;

    void OnEnable() override;
    void Update() override;

    // The distance text: d rounded to a whole number ("#" writes nothing for 0) followed by "M".
    static std::string DistanceText(float distance);
};
