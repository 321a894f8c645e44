/*
 * Settles a finished run in one pass through Settle, which fills an Outcome with gold, a rolled
 * artifact and mission gems, and only then moves them into the record. Progress, mission marks and
 * experience change before the rewards are shown, so the showRewards hook runs on a record that
 * holds them but not yet the payout. On a defeat the payout stays in the Outcome, and
 * CompensateAdsReward can grant it later from the values passed to it.
 */
#include "rules/StageResult.h"

#include <algorithm>
#include <optional>

#include "core/UserRecord.h"
#include "engine/util/Random.h"
#include "rules/MissionMarks.h"
#include "rules/UserLevelRule.h"

namespace {

bool InRange(const std::vector<int>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size());
}

}  // namespace

int StageResult::DefeatGold(int clearGold, float distanceToGoal, float goalDistance) {
    // With 101 gold and 25 of 100 still to go, f is 0.75 and 75.75 becomes 75; with 90 of 100 to
    // go, 0.1 is lifted to 0.2.
    float f = 1.f - distanceToGoal / goalDistance;
    if (!(f >= 0.2f)) f = 0.2f;  // also a NaN from a missing goal or a zero goal distance
    if (f > 1.f) f = 1.f;
    return static_cast<int>(static_cast<float>(clearGold) * f);
}

// The run's isClear is not looked at, so ask this only for a cleared run: "StageClear" would pass
// a defeat too. Both limits are inclusive, and an unknown type is never cleared.
bool StageResult::IsMissionCleared(const MissionTableData& mission, const Run& run) {
    if (mission.type == "StageClear") return true;
    if (mission.type == "StageClearInTime") return run.playTime <= mission.value;
    if (mission.type == "MonsterKillCount") return mission.value <= static_cast<float>(run.monsterKillCount);
    if (mission.type == "NoDamageClear") return !run.isDamagedOnce;
    return false;
}

bool StageResult::SetMissionClear(int a, int stage, UserRecord& user, const StageTableData& row,
                                  int& playGemReward) {
    if (!MissionMarks::Mark(user, stage, a)) return false;
    if (InRange(row.missioncleargemreward, a))
        playGemReward += row.missioncleargemreward[static_cast<size_t>(a)];
    return true;
}

void StageResult::CheckMissionClear(const Run& run, UserRecord& user, const DesignTables& tables,
                                    int& playGemReward) {
    // The stage is used unchecked here; Settle has already turned away one outside the table.
    const StageTableData& row = tables.stageTable.dataArray[static_cast<size_t>(run.stage - 1)];
    const auto& missions = tables.missionTable.dataArray;
    for (size_t a = 0; a < row.missionindex.size(); ++a) {
        // Position a names the mark and the gem reward, m the row with the condition: for indices
        // {4, 7}, clearing row 7 marks position 1. Skipping a bad m leaves the later positions
        // unshifted.
        int m = row.missionindex[a];
        if (m < 0 || m >= static_cast<int>(missions.size())) continue;
        if (IsMissionCleared(missions[static_cast<size_t>(m)], run))
            SetMissionClear(static_cast<int>(a), run.stage, user, row, playGemReward);
    }
}

int StageResult::RollArtifactReward(const ArtifactTable& table, int minimumGrade, engine::Rng& rng) {
    std::vector<const ArtifactTableData*> rows;
    int sum = 0;
    for (const ArtifactTableData& r : table.dataArray)
        if (r.grade >= minimumGrade) {
            rows.push_back(&r);
            sum += std::max(0, r.weight);
        }
    int x = sum > 0 ? rng.Range(0, sum) : 0;
    // The draw walks down the weights: with 5, 0 and 3 the sum is 8, and x = 6 passes the first
    // row, leaving 1, passes the zero row and stops at the third. Negative weights count as 0 in
    // both loops, or the sum and the walk would disagree.
    for (const ArtifactTableData* r : rows) {
        int w = std::max(0, r->weight);
        if (x < w) return r->index;
        x -= w;
    }
    return 0;
}

void StageResult::GrantArtifact(UserRecord& user, int getItemIndex, int artifactGetCount, int stage,
                                const SaveFn& save) {
    user.artifact_Inventory.push_back(getItemIndex);
    if (InRange(user.stageArtifactGet, stage - 1)) user.stageArtifactGet[static_cast<size_t>(stage - 1)] += 1;
    user.totalArtifactGetCount += artifactGetCount;
    // Only a -1 entry turns to 0, so a higher mark in the book survives a duplicate.
    if (InRange(user.artifact_BookList, getItemIndex) &&
        user.artifact_BookList[static_cast<size_t>(getItemIndex)] == -1)
        user.artifact_BookList[static_cast<size_t>(getItemIndex)] = 0;
    if (save) save({"artifact_Inventory", "stageArtifactGet", "totalArtifactGetCount", "artifact_BookList"});
}

StageResult::Outcome StageResult::Settle(const Run& run, UserRecord& user, const DesignTables& tables,
                                         int maxUserLevel, engine::Rng& rng, const Hooks& hooks) {
    Outcome out;
    const auto& stages = tables.stageTable.dataArray;
    if (run.stage < 1 || run.stage > static_cast<int>(stages.size())) return out;
    const StageTableData& row = stages[static_cast<size_t>(run.stage - 1)];

    // 1. Stage gold.
    out.playGoldReward += run.isClear ? row.cleargoldreward
                                      : DefeatGold(row.cleargoldreward, run.distanceToGoal, row.goaldistance);

    // 2. The artifact, when the stage's pick-up was collected.
    if (run.artifactGetCount > 0)
        out.getItemIndex = RollArtifactReward(tables.artifactTable, row.minimumartifactgrade, rng);

    // 3. A clear: the highest stage and the missions.
    if (run.isClear) {
        // With maxStage 5, clearing stage 5 gives 6, while a replay of stage 3 leaves it.
        if (run.stage >= user.maxStage) {
            user.maxStage += 1;
            out.newMaxStage = true;
            if (hooks.onNewMaxStage) hooks.onNewMaxStage();
        }
        CheckMissionClear(run, user, tables, out.playGemReward);
        if (hooks.save) hooks.save({"maxStage", "missionClear"});
    }

    // 4. Experience, with at most one level-up (the hub's rule).
    user.userExp += 1;
    // The point just added counts towards this level-up, whose gems go straight into the record
    // and not into the Outcome.
    if (UserLevelRule::LevelUp up = UserLevelRule::TryLevelUp(user, tables, maxUserLevel)) {
        // The level, the experience and the gems go with the last save.
        if (hooks.save) hooks.save({"skill_Level", "tutorialStatus"});
        if (hooks.reportGemGet) hooks.reportGemGet(up.rewardGem);
        out.levelUp = true;
    }

    // 5. The popup shows what the run pays.
    if (hooks.showRewards) hooks.showRewards(out);

    // 6. A clear grants it.
    if (run.isClear) {
        user.gold += out.playGoldReward;
        user.gem += out.playGemReward;
        if (out.getItemIndex != -1)
            GrantArtifact(user, out.getItemIndex, run.artifactGetCount, run.stage, hooks.save);
    }

    // 7. The lifetime counters.
    user.totalKillCount += run.monsterKillCount;
    user.totalPlayCount += 1;
    if (hooks.save) hooks.save({"userLevel", "userExp", "gold", "gem", "totalPlayCount", "totalKillCount"});
    return out;
}

void StageResult::CompensateAdsReward(UserRecord& user, int playGoldReward, int getItemIndex,
                                      int artifactGetCount, int stage, const SaveFn& save) {
    // No gems are passed in, because missions are checked only on a clear.
    user.gold += playGoldReward;
    if (getItemIndex != -1) GrantArtifact(user, getItemIndex, artifactGetCount, stage, save);
    if (save) save({"gold", "totalAdsCount"});
}
