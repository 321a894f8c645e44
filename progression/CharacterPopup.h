// The character screen, the hub's equipment view: the four equipped artifacts around the character, the
// artifact inventory best first (a red dot on each copy that would improve its part), the two equipped
// skills and the skill list (an unlock mark on a skill not bought yet, a red dot where all four upgrade
// materials are owned), the character's level, power and hit points, and the doors to the artifact
// popup, the merge popup, the skill popup, the awakening popup and its reset, and the stat list. It is a
// persistent hub object that the hub shows and hides; the popups it opens hide its main panel
// `CharacterPopupObject` while they are up (the reset popup leaves it). Its artifact slots come from the
// hub's artifact slot pool and go back before every rebuild, when the screen hides and when the merge
// popup opens; its skill rows and slots are plain copies made anew on every redraw.
#pragma once

#include <array>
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
    engine::Template SkillListSlot, SkillSlot;
    engine::Template ArtifactMergePopup, CharacterInfoPopup, AwakeningPopup, AwakeningResetPopup;
    engine::Ref<UserData> userData;
    const DesignTables* artifactTable = nullptr;
    engine::Ref<MainScene> mainScene;
    // The inventory and skill levels the last skill redraw read, and per skill the parts (0 ... 4) for
    // which the inventory holds an upgrade material.
    std::vector<int> artifactInventory, skillLevels, upgradeMaterialCounts;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ArtifactUseSlotRefresh();
    void ArtifactInventoryRefresh();
    void SetArtifactSlotPooling();
    void SkillUseSlotRefresh();
    void SkillInventoryRefresh();
    void SkillNotiChecker();
    void CharacterBaseInfoUpdate();
    void ShowArtifactInventory();
    void ShowSkillInventory();
    void ShowArtifactPopup(int index);
    void ShowArtifactMergePopup();
    void ShowSkillPopup(int skill);
    void ShowAwakeningPopup();
    void ShowAwakeningResetPopup();
    void ShowCharacterInfoPopup();

    // Builds the screen under the hub canvas, hidden, and hands it to the hub.
    static CharacterPopup* Create(MainScene& hub);

private:
    void PlayOpen();
    // The figures the labels show, to follow changes made behind the screen.
    int shownLevel_ = 0;
    float shownPower_ = 0, shownHp_ = 0;
};
