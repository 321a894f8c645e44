// The offer of a rewarded ad: a frame that the opener fills with what the ad pays and the watch button
// whose listeners the opener adds (the ad manager's Show first, then the opener's waiting routine). When
// it is hidden it destroys itself; opened from the hub it first shows the hub decoration it covered. The
// hub and the battle open copies of the one template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class AdsConfirmPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> RewardFrame;
    engine::Ref<engine::Button> Button_AdsWatch;
    // Set by the battle's opener.
    bool isGameSceneScene = false;
    // What the hub's opener hid behind the offer; shown again when the offer closes.
    engine::Ref<engine::GameObject> hubDecoration;

    void OnDisable() override;

    static engine::Template Template();
};
