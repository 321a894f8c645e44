// The settlement of a stage as rules over the player record and the design tables: gold for the stage (all
// of it on a clear, a part on a defeat), one artifact rolled by weight when the stage's artifact was picked
// up, first-time mission gems with the per-stage mission marks, one point of experience with at most one
// user level-up, the lifetime counters and a new highest stage. Each save is one call of `save` with the
// changed fields in a fixed order: the clear's highest stage and marks, then the level-up's skill and
// tutorial marks at once, then the level, the experience, the rewards and the counters together. The game
// manager runs it once per stage and supplies the screen and server steps through the hooks; tests run it
// over a bare record and tables.
//
// The mission marks are MissionMarks'; the level-up is UserLevelRule's, the same as the hub's.
#pragma once

#include <functional>

#include "core/DesignTables.h"
#include "core/UserField.h"

struct UserRecord;
namespace engine {
class Rng;
}

class StageResult {
public:
    // What the run left behind.
    struct Run {
        int stage = 1;
        bool isClear = false;
        float distanceToGoal = 0;  // from the player object to the goal when the run ended
        float playTime = 0;
        int monsterKillCount = 0;
        bool isDamagedOnce = false;
        int artifactGetCount = 0;
    };
    // What the run pays (the popup shows it; a defeat grants it only through the ad).
    struct Outcome {
        int playGoldReward = 0;
        int playGemReward = 0;
        int getItemIndex = -1;
        bool newMaxStage = false;
        bool levelUp = false;
    };
    using SaveFn = std::function<void(const UserFields&)>;
    struct Hooks {
        SaveFn save;
        // A clear raised maxStage (the ranking update and the record line).
        std::function<void()> onNewMaxStage;
        // Gems of a level-up, for analytics.
        std::function<void(int gems)> reportGemGet;
        // Step 5: show the rewards (before anything is granted).
        std::function<void(const Outcome&)> showRewards;
    };

    static Outcome Settle(const Run& run, UserRecord& user, const DesignTables& tables, int maxUserLevel,
                          engine::Rng& rng, const Hooks& hooks);

    // Gold of a defeat: the stage gold times 1 - distance / goal distance held within [0.2, 1], cut to an
    // integer toward zero.
    static int DefeatGold(int clearGold, float distanceToGoal, float goalDistance);
    // Whether a mission row is cleared by a cleared run.
    static bool IsMissionCleared(const MissionTableData& mission, const Run& run);
    // Marks mission position a of the stage; the first time it returns true and pays its gems into
    // `playGemReward`.
    static bool SetMissionClear(int a, int stage, UserRecord& user, const StageTableData& row,
                                int& playGemReward);
    // The stage's missions checked on a clear, in order.
    static void CheckMissionClear(const Run& run, UserRecord& user, const DesignTables& tables,
                                  int& playGemReward);
    // An artifact index drawn by weight among the rows of grade >= minimumGrade; 0 when none can be drawn.
    static int RollArtifactReward(const ArtifactTable& table, int minimumGrade, engine::Rng& rng);
    // Adds the rolled artifact to the record: inventory, the stage's artifact count, the lifetime count and
    // the book entry; saves the four fields.
    static void GrantArtifact(UserRecord& user, int getItemIndex, int artifactGetCount, int stage,
                              const SaveFn& save);
    // After a rewarded ad on the defeat popup: the shown gold and artifact.
    static void CompensateAdsReward(UserRecord& user, int playGoldReward, int getItemIndex,
                                    int artifactGetCount, int stage, const SaveFn& save);
};
