// The red dots of the hub: small markers on the hub's buttons and on the book and character screens that
// show where something can be done now. Every screen that saves a change of the player record runs the
// rechecks; this manager (owner of `HubHooks::AllNotiChecker` while it lives) then snapshots the
// inventory and the skill levels and, one short delay later (after the calling screen finished its frame),
// sets every dot in a fixed order from NotiRule. Several calls close together each set all dots, the last
// from the latest snapshot. The dots keep their state between recomputations.
#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class DesignTables;
class MainScene;
class UserData;

class NotiManager : public MonoSingleton<NotiManager> {
public:
    static constexpr double kRefreshDelay = 0.01;

    engine::Ref<engine::GameObject> ShelterNoti, AchievementNoti, InvestNoti, CharacterNoti, SideMenuNoti,
        QuestNoti, BookNoti, BookNoti_Artifact, BookNoti_Skill, BookNoti_Tip, ArtifactNoti, ArtifactMergeNoti,
        SkillNoti, AwakeningNoti;
    std::vector<int> artifactInventory;
    std::vector<int> skillLevels;
    engine::Ref<UserData> userData;
    engine::Ref<MainScene> mainScene;
    const DesignTables* tables = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Takes both snapshots and begins a refresh.
    void AllNotiChecker();
    // How many refreshes have set the dots (tests).
    int refreshCount() const { return refreshCount_; }

    // Puts the dots on the hub's buttons and screens (after every screen has added its parts) and returns
    // the manager.
    static NotiManager* Build(MainScene& hub);

private:
    engine::Routine StartupNotiCheck();
    engine::Routine RefreshNotiRoutine();
    void SetMarks();

    int refreshCount_ = 0;
};
