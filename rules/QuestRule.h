// The quest chain: one row of the quest table per step, `questStep` the row of the current quest. Each
// quest type compares one figure of the player record with the row's value; a type the game does not know
// (or none) is complete at once. A claim pays the row's experience and gems and moves to the next step,
// or refuses and changes nothing when there is no current quest or it is not complete. Plain rules over
// the player record and the quest table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UserDataFwd.h"
#include "rules/RuleResult.h"

class QuestTableData;

class QuestRule {
public:
    // `changed`: "userExp", "gem", "questStep".
    struct Claim : RuleResult<> {
        int exp = 0;
        int gem = 0;
        int newStep = 0;
    };

    // The current quest's row, or none once every row is claimed (or the step is not a row).
    static const QuestTableData* CurrentQuest(const UserRecord& record, const DesignTables& tables);
    // Whether the record meets the row's goal.
    static bool IsComplete(const UserRecord& record, const QuestTableData& row);
    // The figure a quest type compares with its value; none for a type without one.
    static std::optional<int> Progress(const UserRecord& record, const std::string& type);

    // Cleared missions over all stages: digits 0, 1 and 2 of every stage's mark that are 1.
    static int CountTotalMissionClear(const UserRecord& record);
    // Claimed achievement steps over all achievement types (each type's last claimed step + 1).
    static int TotalAchievementCount(const UserRecord& record);

    // Pays the current quest and advances; refused (nothing changed) past the last row or while the quest
    // is not complete.
    static Claim ClaimReward(UserRecord& record, const DesignTables& tables);
};
