// Raising an owned skill by one level in exchange for four artifacts, one of each equipment part (0 to 3),
// all of the grade the skill's level asks for: level L needs grade L + 1, never more than 6. The
// candidates are the inventory's copies of that grade, best grade first, then by part, equal keys in
// inventory order. An upgrade refuses at the highest level and when a chosen material is empty, of the
// wrong part or grade, or no longer in the inventory (copies counted one by one); it is checked whole
// before anything changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/UserDataFwd.h"
#include "rules/RuleResult.h"

class SkillUpgradeRule {
public:
    static constexpr int kParts = 4;
    static constexpr int kTopGrade = 6;
    using Materials = std::array<int, kParts>;  // the chosen artifact row per part, -1 empty

    enum class Refusal { None, NotOwned, MaxLevel, NotEnoughMaterials };

    struct Result : RuleResult<Refusal> {
        int newLevel = 0;
    };

    static int RequiredGrade(int level);
    // Whether the skill can still rise: owned and below the highest level.
    static bool CanUpgrade(const UserRecord& record, const DesignTables& tables, int skill);
    // The inventory's copies of `grade`, ordered for the candidate list.
    static std::vector<int> Candidates(const UserRecord& record, const DesignTables& tables, int grade);
    // The first candidate of each part in candidate order; false when some part has none.
    static bool AutoMaterials(const std::vector<int>& candidates, const DesignTables& tables, Materials& out);
    // The part of an artifact row, or -1 outside the table.
    static int PartOf(const DesignTables& tables, int artifact);
    static int GradeOf(const DesignTables& tables, int artifact);

    // Removes one inventory copy per material (parts 0 to 3) and raises the skill by one level.
    // Changes "artifact_Inventory", "skill_Level".
    static Result Upgrade(UserRecord& record, const DesignTables& tables, int skill,
                          const Materials& materials);

    static std::string RefusalTerm(Refusal refusal);
};
