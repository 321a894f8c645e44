// One achievement row: the next step's gem reward, its description with the condition, the figure against
// the condition with a gauge, and the claim button once the condition is met (the max mark once the
// ladder is finished). The hub refreshes it once a second; a claim goes through AchievementRule, which
// re-tests the figure.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

class AchievementPopup;
class DesignTables;
class MainScene;
class UserData;

class AchievementList : public engine::Component {
public:
    int achievementIndex = 0;
    std::string achievmentType;
    int achievementStep = -1;
    engine::Ref<engine::Label> Label_Reward, Label_Reward_Black, Label_Description, Label_Count;
    engine::Ref<engine::Slider> Slide_Gauge;
    engine::Ref<engine::Button> Button_Reward, Button_Proceeding, Button_Max;
    engine::Ref<UserData> userData;
    const DesignTables* tables = nullptr;
    engine::Ref<MainScene> mainScene;
    engine::Ref<AchievementPopup> achievementPopup;

    void AchievementSlotInitializer();
    void AchievementSlotDataUpdate();
    void RewardClaim();

    static engine::Template Template();
};
