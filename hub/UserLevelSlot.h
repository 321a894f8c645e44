// The row of the user-level popup: the level now and the next, the gems the next level brings, the skill
// it unlocks (pressing its icon shows the skill's information) and the text of what it opens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class DesignTables;
class MainScene;
class UserData;

class UserLevelSlot : public engine::Component {
public:
    int userLevelIndex = 0;
    engine::Ref<engine::Label> Label_UserLevel_Before, Label_UserLevel_Next, Label_Gem, Label_ContentsUnlock;
    engine::Ref<engine::Image> Image_SkillIcon;
    engine::Ref<engine::GameObject> Reward_Gem, Reward_Skill;
    engine::Ref<engine::Button> Button_Skill;
    const DesignTables* tables = nullptr;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;

    void Awake() override;
    void Start() override { UserLevelSlotUpdate(); }
    void UserLevelSlotUpdate();
    void ShowUnlockSkillInfo();
    void ShowSkillInfo(int skill);
};
