// The hub's skill screen: the two use slots with the equipped skills in the order they were equipped,
// and the list of every skill the user level has unlocked, each row opening the skill popup. A row shows
// its red dot when all four upgrade materials of the skill's next level are in the inventory and its
// unlock mark while the skill is unlocked and not bought. The screen redraws after every change the skill
// popups make and destroys itself when hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
}

class MainScene;
class UserData;

class SkillInventoryPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> SkillUseList, SkillInventoryList, NoSkill;
    engine::Ref<engine::Label> Label_HeaderSkill;
    engine::Template SkillListSlot, SkillSlot;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;
    // Per skill, the parts (0 ... 4) for which the inventory holds an upgrade material.
    std::vector<int> upgradeMaterialCounts;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void SkillUseSlotRefresh();
    void SkillInventoryRefresh();
    void SkillNotiChecker();
    void ShowSkillPopup(int skill);

    static engine::Template Template();
};
