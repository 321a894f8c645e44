// The awakening reset: 100 gems return every awakening point and refund 80 % of the gold the current
// levels cost. The refund shown is computed when the popup opens; the refund paid is computed again from
// the record when the reset is confirmed. After a reset the awakening popup behind it (`ParentPopup`, when
// there is one) redraws, the rechecks run and a small reward notice shows the gold.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class AwakeningPopup;
class MainScene;
class UserData;

class AwakeningResetPopup : public engine::Component {
public:
    engine::Ref<AwakeningPopup> ParentPopup;
    engine::Ref<engine::Label> Label_Description_1, Label_Description_2, Label_Price;
    int resetGemPrice = 100;
    float refundRatio = 0.8f;
    int refundGold = 0;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    int ComputeResetRefund();
    void ResetAwakening();

    static engine::Template Template();
};
