// The hub's red dots as plain rules: each one tells whether something can be done now (a reward to
// claim, an upgrade the gold or the inventory affords, a book entry to register, a better artifact).
// `Compute` decides them all in their fixed order, the later ones reading the earlier ones (the book
// dot follows the three book dots, the character dot the artifact, merge, skill and awakening dots).
// The inventory and the skill levels come from a snapshot taken when the recomputation was asked for;
// everything else is read from the record. The rules only read, so a call every second stays cheap.
#pragma once

#include <chrono>
#include <vector>

#include "core/UserDataFwd.h"

class NotiRule {
public:
    struct Snapshot {
        std::vector<int> artifactInventory;
        std::vector<int> skillLevels;
        std::chrono::system_clock::time_point now{};  // the device clock, for the investment timers
    };
    static Snapshot Take(const UserRecord& record);

    // The dots, in the order they are set.
    struct Marks {
        bool shelter = false, quest = false, bookArtifact = false, bookSkill = false, bookTip = false,
             book = false, sideMenu = false, artifactMerge = false, artifact = false, skill = false,
             awakening = false, character = false;
        bool achievement = false, invest = false;
        bool operator==(const Marks&) const = default;
    };
    static Marks Compute(const UserRecord& record, const DesignTables& tables, const Snapshot& snapshot);

    // Gold covers the shelter price of the current user level (none outside the level table).
    static bool CanUpgradeShelter(const UserRecord& record, const DesignTables& tables);
    static bool IsQuestClaimable(const UserRecord& record, const DesignTables& tables);
    // Some achievement type's next step is met (its claim button would show).
    static bool HasClaimableAchievement(const UserRecord& record, const DesignTables& tables);
    // Some investment row is ready to claim at `now`.
    static bool HasClaimableInvest(const UserRecord& record, const DesignTables& tables,
                                   std::chrono::system_clock::time_point now);
    static bool HasNewArtifactBookEntry(const UserRecord& record);
    // A skill registered fewer times than its level, an unlocked skill not bought yet included; only the
    // skills both lists hold are compared.
    static bool HasNewSkillBookEntry(const UserRecord& record);
    static bool HasNewTipBookEntry(const UserRecord& record);
    // Four or more inventory copies of one grade from 1 to 5 (grade 6 never merges).
    static bool HasMergeableArtifacts(const std::vector<int>& inventory, const DesignTables& tables);
    // Some inventory copy would fill an empty part or beat the equipped grade, or a merge is possible.
    static bool HasBetterArtifact(const UserRecord& record, const std::vector<int>& inventory,
                                  const DesignTables& tables, bool mergeable);
    // Some owned skill at level L finds a grade L + 1 copy of every one of the four parts.
    static bool HasSkillUpgradeMaterials(const std::vector<int>& skillLevels,
                                         const std::vector<int>& inventory, const DesignTables& tables);
    // From user level 6 on, a level not yet spent on awakening.
    static bool HasAwakeningPoint(const UserRecord& record);
};
