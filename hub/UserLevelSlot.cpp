/*
 * Turns one row of the user level table into the slot's labels, icon and visibility. Start runs
 * the update once from userLevelIndex, which the creator of the slot must have set by then; a
 * press on the skill icon later looks the same row up again and passes its skill to a hub hook.
 */
#include "hub/UserLevelSlot.h"

#include "core/DesignData.h"
#include "core/LocManager.h"
#include "core/LocalizedText.h"
#include "core/ResourceManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"

using namespace engine;

void UserLevelSlot::Awake() {
    tables = DesignData::Tables();
    userData = UserData::Instance();
    mainScene = MainScene::Instance();
    // The listener holds a Ref instead of a bare this, so a press after the slot is gone finds
    // null and does nothing.
    Ref<UserLevelSlot> self(this);
    if (Button* b = Button_Skill.Get())
        b->onClick.AddListener([self] {
            if (UserLevelSlot* s = self.Get()) s->ShowUnlockSkillInfo();
        });
}

void UserLevelSlot::UserLevelSlotUpdate() {
    if (!tables) return;
    const auto& rows = tables->userLevelTable.dataArray;
    // An index past the last row, as for a level the table does not cover, leaves the widgets as
    // they were built.
    if (userLevelIndex < 0 || static_cast<size_t>(userLevelIndex) >= rows.size()) return;
    const UserLevelTableData& row = rows[static_cast<size_t>(userLevelIndex)];
    // A row with index 5 shows 4 on the left and 5 on the right.
    if (Label_UserLevel_Before) Label_UserLevel_Before->SetText(std::to_string(row.index - 1));
    if (Label_UserLevel_Next) Label_UserLevel_Next->SetText(std::to_string(row.index));
    if (Label_Gem) Label_Gem->SetText(std::to_string(row.rewardgem));
    // Negative means no skill; 0 is a valid skill index.
    if (row.unlockskillindex < 0) {
        if (Reward_Skill) Reward_Skill->SetActive(false);
    } else {
        if (Image* icon = Image_SkillIcon.Get()) {
            ResourceManager* resources = ResourceManager::Instance();
            icon->sprite = resources ? ResourceManager::At(resources->SkillIcon, row.unlockskillindex)
                                     : ResourceManager::Placeholder();
        }
        if (Reward_Skill) Reward_Skill->SetActive(true);
    }
    if (Label_ContentsUnlock) {
        Label_ContentsUnlock->gameObject()->SetActive(!row.description.empty());
        if (!row.description.empty()) LocalizedText::Bind(Label_ContentsUnlock, row.description);
    }
}

void UserLevelSlot::ShowUnlockSkillInfo() {
    // A press does not depend on the update having found a row, so the range is checked again.
    if (!tables || userLevelIndex < 0 ||
        static_cast<size_t>(userLevelIndex) >= tables->userLevelTable.dataArray.size())
        return;
    int skill = tables->userLevelTable.dataArray[static_cast<size_t>(userLevelIndex)].unlockskillindex;
    if (skill >= 0) ShowSkillInfo(skill);
}

void UserLevelSlot::ShowSkillInfo(int skill) {
    if (HubHooks::ShowSkillInfo) HubHooks::ShowSkillInfo(skill);
}
