// The skill detail popup: one skill's name, icon, grade stars, description and gem price, with the
// buttons its level allows: buy (unlocked, not bought), equip or unequip and upgrade (owned, upgrade only
// below the highest level), or only confirm (locked, or opened from a book or a user-level row with
// `isShowOnBook`). It is filled once, when first shown. Equip, unequip and buying save the changed fields,
// run the hub's rechecks and tell the screen that opened it (`onSkillsChanged`); the popup then closes.
// Hiding it shows the opener's panel (`returnPanel`) again and destroys it.
#pragma once

#include <functional>

#include "core/tables/SkillTableData.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class MainScene;
class UserData;

class SkillPopup : public engine::Component {
public:
    int skillIndex = 0;
    bool isShowOnBook = false;
    engine::Ref<engine::Label> Label_Name, Label_Description, Label_GemPrice;
    engine::Ref<engine::GameObject> SkillGrade, IconSlot;
    engine::Ref<engine::Button> Button_SkillLevelUp, Button_Using, Button_UnWear, Button_Confirm,
        Button_Purchase;
    engine::Template StarYellowPrefab_Simple, StarWhitePrefab;
    engine::Ref<UserData> userData;
    const SkillTable* skillTable = nullptr;
    engine::Ref<MainScene> mainScene;

    // The opener's panel, hidden while the popup is up, and its refresh after a change of the skills.
    engine::Ref<engine::GameObject> returnPanel;
    std::function<void()> onSkillsChanged;

    void Awake() override;
    void Start() override { SkillPopupDataUpdate(); }
    void OnDisable() override;

    void SkillPopupDataUpdate();
    void SetSkillUse();
    void SetSkillInventory();
    void PurchaseSkill();
    void ShowSkillUpgradePopup();
    void ShowConfirmOnly();

    static engine::Template Template();
    // Opens the popup for `skill` under the hub's canvas.
    static SkillPopup* Open(int skill, bool showOnBook, engine::GameObject* returnPanel = nullptr,
                            std::function<void()> onSkillsChanged = {});

private:
    engine::Routine SkillChangeRefreshRoutine();
    void Changed();
    bool purchased_ = false;
};
