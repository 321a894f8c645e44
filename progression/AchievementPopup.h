// The achievement screen, a persistent object of the hub: nine rows, one per achievement type, built at the
// hub's start and refreshed once a second whether or not the screen is shown. Showing it hides the hub's
// damage labels and the player's balloon and scrolls back to the top.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class ScrollView;
}

class MainScene;
class UserData;

class AchievementPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> Achievement;
    engine::Ref<engine::ScrollView> ScrollView;
    engine::Template AchievementList;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void OnEnable() override;
    void OnDisable() override;

    // Builds the nine rows into the hub's `_AchievementSlot`.
    void AchievementInitializer();
    // Refreshes every row (once a second from the hub).
    void AchievementSlotDataUpdate();

    static AchievementPopup* Build(MainScene& hub);

private:
    void ShowHubParts(bool popupShown);
};
