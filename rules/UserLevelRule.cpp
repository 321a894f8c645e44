/*
 * Turns collected experience into user levels, one per call. RequiredExp decides whether a next
 * level exists and what it costs; TryLevelUp and ExpGauge both start from it, so they agree on
 * where the top level is. TryLevelUp changes the record only after that check has passed, and
 * saving the fields it lists is left to the caller.
 */
#include "rules/UserLevelRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

std::optional<int> UserLevelRule::RequiredExp(const UserRecord& record, const DesignTables& tables,
                                              int maxUserLevel) {
    const auto& rows = tables.userLevelTable.dataArray;
    if (record.userLevel >= maxUserLevel || record.userLevel < 0) return std::nullopt;
    if (static_cast<size_t>(record.userLevel) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(record.userLevel)].requiredexp;
}

UserLevelRule::LevelUp UserLevelRule::TryLevelUp(UserRecord& record, const DesignTables& tables,
                                                 int maxUserLevel) {
    LevelUp out;
    std::optional<int> required = RequiredExp(record, tables, maxUserLevel);
    if (!required || record.userExp < *required) {
        out.refusal = Refused::Yes;
        return out;
    }
    // RequiredExp has already checked this index. The row is taken before userLevel rises, because
    // it belongs to the level being left.
    const UserLevelTableData& row = tables.userLevelTable.dataArray[static_cast<size_t>(record.userLevel)];

    out.rewardGem = row.rewardgem;
    out.unlockSkillIndex = row.unlockskillindex;
    record.gem += row.rewardgem;
    // The level's skill becomes available; a skill already bought keeps its level.
    if (row.unlockskillindex >= 0 && static_cast<size_t>(row.unlockskillindex) < record.skill_Level.size() &&
        record.skill_Level[static_cast<size_t>(row.unlockskillindex)] < 0)
        record.skill_Level[static_cast<size_t>(row.unlockskillindex)] = 0;
    // At level 3 with 25 experience and 20 required, 5 stay, the level becomes 4 and tutorial slot
    // 6 turns pending.
    record.userExp -= *required;
    record.userLevel += 1;
    out.newLevel = record.userLevel;

    int slot = TutorialSlotFor(record.userLevel);
    // With a list too short for the slot, tutorialSlot stays -1 and the level-up still counts.
    if (slot >= 0 && static_cast<size_t>(slot) < record.tutorialStatus.size()) {
        record.tutorialStatus[static_cast<size_t>(slot)] = 0;
        out.tutorialSlot = slot;
    }
    // All five are listed even when no skill or tutorial changed.
    out.changed = {"userLevel", "userExp", "gem", "skill_Level", "tutorialStatus"};
    return out;
}

int UserLevelRule::TutorialSlotFor(int newLevel) {
    switch (newLevel) {
        case 2:
            return 4;
        case 3:
            return 5;
        case 4:
            return 6;
        case 5:
            return 7;
        case 6:
            return 8;
        case 8:
            return 9;
        default:
            return -1;
    }
}

float UserLevelRule::ExpGauge(const UserRecord& record, const DesignTables& tables, int maxUserLevel) {
    std::optional<int> required = RequiredExp(record, tables, maxUserLevel);
    if (!required) return 0.0f;
    // Answered before the division, which a zero requirement would break.
    if (*required <= 0) return 1.0f;
    return std::clamp(static_cast<float>(record.userExp) / static_cast<float>(*required), 0.0f, 1.0f);
}
