/*
 * Works out where the player stands on an achievement ladder and pays the next reward. State joins
 * the ladder from Steps with the figure from Value, and ClaimReward asks State again before it
 * changes the record. One type number indexes the names in Types, the cases in Value and the
 * stored achievementRewardStep, so the three orders must stay the same.
 */
#include "rules/AchievementRule.h"

#include <algorithm>

#include "core/DesignTables.h"
#include "core/UserRecord.h"

const std::array<const char*, AchievementRule::kTypeCount>& AchievementRule::Types() {
    static const std::array<const char*, kTypeCount> types = {
        "CharacterLevel", "TotalKillCount",        "TotalPlayCount",   "TotalSpinCount", "TotalInvestCount",
        "TotalAdsCount",  "TotalArtifactGetCount", "GetArtifactGrade", "GetSkillGrade"};
    return types;
}

// The pointers lead into the table's own rows and hold only while that array is unchanged. An
// unknown type gives an empty list.
std::vector<const AchievementTableData*> AchievementRule::Steps(const DesignTables& tables, int type) {
    std::vector<const AchievementTableData*> out;
    if (type < 0 || type >= kTypeCount) return out;
    for (const auto& row : tables.achievementTable.dataArray)
        if (row.type == Types()[static_cast<size_t>(type)]) out.push_back(&row);
    return out;
}

int AchievementRule::Value(const UserRecord& record, const DesignTables& tables, int type) {
    switch (type) {
        case 0:
            return record.characterLevel;
        case 1:
            return record.totalKillCount;
        case 2:
            return record.totalPlayCount;
        case 3:
            return record.totalSpinCount;
        case 4:
            return record.totalInvestCount;
        case 5:
            return record.totalAdsCount;
        case 6:
            return record.totalArtifactGetCount;
        case 7: {
            int best = 0;
            const auto& artifacts = tables.artifactTable.dataArray;
            // Stops at the shorter of the two lists, since the book and the table can differ in
            // length. An entry of 0 or more counts as obtained.
            for (size_t i = 0; i < record.artifact_BookList.size() && i < artifacts.size(); ++i)
                if (record.artifact_BookList[i] >= 0) best = std::max(best, artifacts[i].grade);
            return best;
        }
        case 8: {
            int best = 0;
            for (int level : record.skill_Level) best = std::max(best, level);
            return best;
        }
        default:
            return 0;
    }
}

AchievementRule::Row AchievementRule::State(const UserRecord& record, const DesignTables& tables, int type) {
    Row out;
    if (type >= 0 && static_cast<size_t>(type) < record.achievementRewardStep.size())
        out.step = record.achievementRewardStep[static_cast<size_t>(type)];
    std::vector<const AchievementTableData*> steps = Steps(tables, type);
    out.value = Value(record, tables, type);
    int n = static_cast<int>(steps.size());
    // With three steps, positions -1 to 1 have a next step and 2 is finished. An empty ladder is
    // finished at once, as -1 >= -1. Condition and reward then stay 0.
    if (out.step < -1 || out.step >= n - 1) {
        out.finished = true;
        return out;
    }
    const AchievementTableData& next = *steps[static_cast<size_t>(out.step + 1)];
    out.condition = next.condition;
    out.gemReward = next.gemreward;
    float v = static_cast<float>(out.value);
    bool grade = type == 7 || type == 8;
    float gauge;
    // With conditions 10 and 30, the first claimed and a figure of 20, the gauge is (20 - 10) / 20
    // = 0.5. A grade type at 3 towards 4 shows 3 / 4 = 0.75.
    if (out.step >= 0 && !grade) {
        float from = static_cast<float>(steps[static_cast<size_t>(out.step)]->condition);
        float span = static_cast<float>(next.condition) - from;
        // A condition no higher than the last one counts as met, which also avoids dividing by
        // zero.
        gauge = span > 0 ? (v - from) / span : 1;
    } else {
        gauge = next.condition > 0 ? v / static_cast<float>(next.condition) : 1;
    }
    out.claimable = gauge >= 1;
    // A figure below the last claimed condition gives a negative gauge, shown as 0.
    out.gauge = std::clamp(gauge, 0.f, 1.f);
    return out;
}

AchievementRule::Claim AchievementRule::ClaimReward(UserRecord& record, const DesignTables& tables,
                                                    int type) {
    Claim out;
    Row row = State(record, tables, type);
    if (row.finished || !row.claimable) {
        out.refusal = Refused::Yes;
        return out;
    }
    // Pays one step per call: a figure of 100 over conditions 10 and 50 takes two claims.
    record.gem += row.gemReward;
    record.achievementRewardStep[static_cast<size_t>(type)] += 1;
    out.gems = row.gemReward;
    out.changed = {"gem", "achievementRewardStep"};
    return out;
}
