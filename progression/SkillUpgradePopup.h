// The skill upgrade popup: four material places, one per equipment part, and the candidate artifacts of
// the grade the skill's level asks for. A candidate's button puts it into its part's place (a taken place
// refuses), a chosen material's button returns it to the end of the list, auto-fill takes the first
// candidate of each part, and the upgrade spends the four and raises the skill by one level. The popup
// stays open after an upgrade with the places empty and the next grade asked for; at the highest level it
// offers no further upgrade. Hiding it shows the opener's panel again and destroys it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "rules/SkillUpgradeRule.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine

class MainScene;
class UserData;

class SkillUpgradePopup : public engine::Component {
public:
    int skillIndex = 0;
    engine::Ref<engine::GameObject> SelectedMaterial;
    std::vector<engine::Ref<engine::GameObject>> UpgradeMaterialSlot;  // by part
    std::vector<engine::Ref<engine::Image>> Image_MaterialGrade;
    engine::Ref<engine::GameObject> SkillGrade;
    engine::Ref<engine::Image> Image_SkillIcon;
    engine::Ref<engine::GameObject> MaterialInventoryList, NoMaterial;
    engine::Ref<engine::ScrollView> MaterialScroll;  // holds the candidate list
    engine::Ref<engine::Button> Button_Upgrade, Button_Auto;
    engine::Ref<engine::Label> Label_MaxLevel;
    engine::Template StarYellowPrefab_Simple, StarYellowPrefab_Blink;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;
    SkillUpgradeRule::Materials upgradeMaterials{-1, -1, -1, -1};
    std::vector<int> upgradeCandidates;
    int requiredMaterialGrade = 2;

    engine::Ref<engine::GameObject> returnPanel;
    std::function<void()> onSkillsChanged;

    void Awake() override;
    void Start() override { SkillUpgradePopupDataUpdate(); }
    void OnDisable() override;

    void SkillUpgradePopupDataUpdate();
    void MaterialInventoryRefresh();
    void AddToUpgradeMaterial(int artifact);
    void RemoveFromUpgradeMaterial(int artifact);
    void SetAutoMaterial();
    void UpgradeSkill();

    static engine::Template Template();
    static SkillUpgradePopup* Open(int skill, engine::GameObject* returnPanel,
                                   std::function<void()> onSkillsChanged);

private:
    engine::GameObject* MaterialSlot(engine::Transform* parent, int artifact, std::function<void()> onClick);
    std::array<engine::Ref<engine::GameObject>, SkillUpgradeRule::kParts> chosenSlots_;
};
