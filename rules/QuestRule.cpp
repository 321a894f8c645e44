/*
 * Judges the current quest against the player record and pays it out. ClaimReward fetches the row
 * at `questStep` through CurrentQuest, asks IsComplete whether the goal is met, and only then
 * writes to the record. IsComplete answers the two stage goals itself and leaves the other types
 * to Progress, which reads a counter or derives a figure from one of the record's lists.
 */
#include "rules/QuestRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/MissionMarks.h"

namespace {

int CountIf(const std::vector<int>& values, bool (*test)(int)) {
    return static_cast<int>(std::count_if(values.begin(), values.end(), test));
}

}  // namespace

const QuestTableData* QuestRule::CurrentQuest(const UserRecord& record, const DesignTables& tables) {
    const auto& rows = tables.questTable.dataArray;
    if (record.questStep < 0 || static_cast<size_t>(record.questStep) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(record.questStep)];
}

// Type names must match exactly, case included. IsComplete reads nullopt as complete, so a
// misspelt type in the table gives a free quest, not a blocked one. The two stage goals also end
// at nullopt here; ask IsComplete about those.
std::optional<int> QuestRule::Progress(const UserRecord& record, const std::string& type) {
    if (type == "CharacterLevel") return record.characterLevel;
    if (type == "TotalInvestCount") return record.totalInvestCount;
    if (type == "TotalAwakeningCount") return record.totalAwakeningCount;
    if (type == "TotalPlayCount") return record.totalPlayCount;
    if (type == "TotalGachaCount") return record.totalGachaCount;
    if (type == "TotalSpinCount") return record.totalSpinCount;
    if (type == "TotalArtifactMergeCount") return record.totalArtifactMergeCount;
    if (type == "TotalAchievementCount") return TotalAchievementCount(record);
    if (type == "SkillUseCount") return static_cast<int>(record.skill_Use.size());
    // Entries below 0 are empty places and 0 counts as filled, so {4, -1, 0} gives 2.
    if (type == "ArtifactUseCount") return CountIf(record.artifact_Use, [](int v) { return v >= 0; });
    if (type == "TotalMissionClearCount") return CountTotalMissionClear(record);
    if (type == "ArtifactBookCount") return CountIf(record.artifact_BookList, [](int v) { return v > 0; });
    return std::nullopt;
}

bool QuestRule::IsComplete(const UserRecord& record, const QuestTableData& row) {
    const int v = row.value;
    // Stage v is cleared once the furthest stage lies beyond it.
    if (row.type == "StageClear") return v < record.maxStage;
    // The battle adds one to the stage's entry for each artifact won there; a stage outside the list has
    // none.
    if (row.type == "StageArtifactGet")
        return v >= 1 && static_cast<size_t>(v) <= record.stageArtifactGet.size() &&
               record.stageArtifactGet[static_cast<size_t>(v - 1)] != 0;
    // Reaching the value is enough here, unlike StageClear, where a value of 5 needs a `maxStage`
    // of at least 6.
    std::optional<int> progress = Progress(record, row.type);
    return !progress || *progress >= v;
}

int QuestRule::CountTotalMissionClear(const UserRecord& record) {
    int count = 0;
    for (int marks : record.missionClear)
        for (int i = 0; i < 3; ++i)
            if (MissionMarks::IsCleared(marks, i)) ++count;
    return count;
}

int QuestRule::TotalAchievementCount(const UserRecord& record) {
    int count = 0;
    // A last claimed step of 2 adds 3 and -1 adds 0; the max keeps a lower entry from reducing the
    // sum.
    for (int step : record.achievementRewardStep) count += std::max(0, step + 1);
    return count;
}

QuestRule::Claim QuestRule::ClaimReward(UserRecord& record, const DesignTables& tables) {
    Claim claim;
    const QuestTableData* row = CurrentQuest(record, tables);
    if (!row || !IsComplete(record, *row)) {
        claim.refusal = Refused::Yes;
        return claim;
    }
    claim.exp = row->userlevelexpreward;
    claim.gem = row->gemreward;
    // Moving the step on is what stops the same row from being paid twice.
    claim.newStep = record.questStep + 1;
    record.userExp += claim.exp;
    record.gem += claim.gem;
    record.questStep = claim.newStep;
    claim.changed = {"userExp", "gem", "questStep"};
    return claim;
}
