// The character screen, the hub's equipment view: the four equipped artifacts around the character, the
// artifact inventory best first (a red dot on each copy that would improve its part), the character's
// level, power and hit points, and the doors to the artifact popup, the merge popup and the stat list.
// It is a persistent hub object that the hub shows and hides; the popups it opens hide its main panel
// `CharacterPopupObject` while they are up. Its artifact slots come from the hub's artifact slot pool and
// go back before every rebuild, when the screen hides and when the merge popup opens.
//
// The skill tab (the equipped skills and the skill list) belongs to the skill screens: they fill
// `SkillUseList` and `SkillInventoryList` through `skillArea`, which the screen calls on every skill
// redraw; while it is unset the tab shows `NoSkill`.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class DesignTables;
class MainScene;
class UserData;

class CharacterPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> CharacterPopupObject;
    engine::Ref<engine::GameObject> ArtifactUseList;
    std::array<engine::Vec2, 4> ArtifactBaseSlotPosition{};
    engine::Ref<engine::GameObject> SkillUseList;
    engine::Ref<engine::Label> Label_Level, Label_Power, Label_Hp;
    engine::Ref<engine::Label> Label_HeaderArtifact;
    engine::Ref<engine::GameObject> ArtifactInventory, ArtifactInventoryList, NoArtifact;
    engine::Ref<engine::ScrollView> ArtifactInventoryScroll;
    engine::Ref<engine::Label> Label_HeaderSkill;
    engine::Ref<engine::GameObject> SkilInventory, SkillInventoryList, NoSkill;
    engine::Template ArtifactMergePopup, CharacterInfoPopup;
    engine::Ref<UserData> userData;
    const DesignTables* artifactTable = nullptr;
    engine::Ref<MainScene> mainScene;

    // What the skill screens draw into the skill tab (equipped skills, then the list); returns whether
    // any skill row was made.
    inline static std::function<bool(CharacterPopup& screen)> skillArea;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ArtifactUseSlotRefresh();
    void ArtifactInventoryRefresh();
    void SetArtifactSlotPooling();
    void SkillUseSlotRefresh();
    void SkillInventoryRefresh();
    void CharacterBaseInfoUpdate();
    void ShowArtifactInventory();
    void ShowSkillInventory();
    void ShowArtifactPopup(int index);
    void ShowArtifactMergePopup();
    void ShowCharacterInfoPopup();

    // Builds the screen under the hub canvas, hidden, and hands it to the hub.
    static CharacterPopup* Create(MainScene& hub);

private:
    void PlayOpen();
};
