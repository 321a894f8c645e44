// The investment screen, a persistent object of the hub: one InvestSlot per row of the invest table, the
// plain claim and the claim doubled by a rewarded ad. A claim goes through InvestRule (it re-tests the
// waiting time and the limits and changes nothing when refused), is saved in one call, rebuilds the rows
// and shows the reward notice. The ad offer is refused before an ad is shown when the claim would be
// refused after it, and only an ad watched for that offer pays (a completion left from an earlier ad is
// forgotten when the wait begins).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class MainScene;
class UserData;

class InvestPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> InvestList;
    engine::Ref<engine::GameObject> Decoration;
    engine::Template InvestSlot;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void InvestTablesInitialize();
    // Rebuilds every row into the hub's `_InvestSlot` and wires its buttons.
    void InvestDataUpdate();
    // Once a second from the hub.
    void InvestTimeUpdate();
    void ClaimNormal(int row, bool doubled);
    void ClaimAds(int row);
    // The wait after the watch button: grants the doubled claim if the ad of this press paid out.
    void WaitAdsReward(int row);

    // Creates the hidden screen under the hub's canvas and fills the hub's field.
    static InvestPopup* Build(MainScene& hub);

private:
    engine::Routine AdsRewardRoutine(int row);
    void ShowHubParts(bool popupShown);
    bool built_ = false;
};
