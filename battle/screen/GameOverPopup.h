// The defeat popup: places for the mission stars and the reward slots that the settlement fills, the cover
// over the rewards that a watched ad removes, and the ad-claim control, shown while an ad is loaded (with
// its highlight) and replaced by a loading cover while none is. Once the ad has paid, the claim is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class GameOverPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> MissionStatus;
    engine::Ref<engine::GameObject> Reward;
    engine::Ref<engine::GameObject> LockRewardFrame;
    engine::Ref<engine::Button> Button_AdsClaim;
    engine::Ref<engine::Button> Button_AdsLoading;
    engine::Ref<engine::GameObject> Shining;

    void OnEnable() override { UpdateClaim(); }
    void Update() override { UpdateClaim(); }
    void UpdateClaim();
};
