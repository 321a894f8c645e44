// The user level (1 ... 50), the player's account level. The row of the user-level table at position
// `userLevel` holds what the next level needs and brings: the experience, the gems and an unlocked skill.
// One level-up per call; surplus experience stays for the next call; the unlocked skill becomes available
// unless it was bought already. Reaching levels 2, 3, 4, 5, 6 and 8 makes the feature tutorials of slots
// 4 to 9 pending. The hub's check and the stage settlement both level up through it. Plain rules over the
// player record and the tables.
#pragma once

#include <optional>

#include "rules/RuleResult.h"

class DesignTables;
struct UserRecord;

class UserLevelRule {
public:
    // `changed`: "userLevel", "userExp", "gem", "skill_Level", "tutorialStatus".
    struct LevelUp : RuleResult<> {
        int newLevel = 0;
        int rewardGem = 0;
        int unlockSkillIndex = -1;
        int tutorialSlot = -1;  // the slot made pending, -1 none
    };

    // One level-up when the experience suffices; refused (nothing changed) otherwise or at the top level.
    static LevelUp TryLevelUp(UserRecord& record, const DesignTables& tables, int maxUserLevel);
    // The feature-tutorial slot a new level opens, or -1.
    static int TutorialSlotFor(int newLevel);

    // The experience needed for the next level, or none at the top level (or past the table).
    static std::optional<int> RequiredExp(const UserRecord& record, const DesignTables& tables,
                                          int maxUserLevel);
    // The level bar's gauge in [0, 1]: 0 at the top level, full when nothing is required.
    static float ExpGauge(const UserRecord& record, const DesignTables& tables, int maxUserLevel);
};
