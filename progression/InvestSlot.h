// One investment row of the investment screen: its name, what a claim and a doubled claim pay, the
// countdown with its gauge while it waits, and the two claim buttons once it is ready (the ad button under
// a loading cover while no ad is loaded). The hub refreshes its timer once a second, shown or not.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

class DesignTables;
class UserData;

class InvestSlot : public engine::Component {
public:
    int investIndex = 0;
    engine::Ref<engine::Label> Label_Name, Label_ClaimAmount, Label_AdsClaimAmount, Label_RequiredTime;
    engine::Ref<engine::Image> Image_ClaimResIcon, Image_AdsClaimResIcon;
    engine::Ref<engine::Slider> Slider_Gauge;
    engine::Ref<engine::GameObject> ClaimStatus, CooltimeStatus;
    engine::Ref<engine::Button> Button_NormalClaim, Button_AdsClaim, Button_AdsLoading;
    double investElapsedSeconds = 0;
    int investRequiredSeconds = 0;
    bool ready = false;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;

    void Awake() override;
    void Start() override;
    void InvestTablesInitialize();
    // Timer, gauge and ready state at the device's current time.
    void InvestTimeUpdate();
    // Texts, icons and the claim or wait state.
    void InvestSlotDataUpdate();

    static engine::Template Template();

private:
};
