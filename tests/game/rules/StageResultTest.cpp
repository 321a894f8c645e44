// The settlement of a stage over a bare record and small tables: gold, missions, the one level-up, the
// artifact roll, the order of the saves and the ad compensation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/UserData.h"
#include "engine/util/Random.h"
#include "rules/MissionMarks.h"
#include "rules/StageResult.h"
#include "rules/UserLevelRule.h"

namespace {

using Saves = std::vector<std::vector<std::string>>;

// The meaning of value depends on the type: a time limit for StageClearInTime, a kill count for
// MonsterKillCount. The other types here pass 0.
MissionTableData Mission(int index, const std::string& type, float value) {
    MissionTableData m;
    m.index = index;
    m.type = type;
    m.value = value;
    return m;
}

// An unlockskillindex of -1 unlocks no skill.
UserLevelTableData Level(int index, int requiredexp, int rewardgem, int unlockskillindex) {
    UserLevelTableData l;
    l.index = index;
    l.requiredexp = requiredexp;
    l.rewardgem = rewardgem;
    l.unlockskillindex = unlockskillindex;
    return l;
}

// The index must match the row's position in dataArray, because the tests look up a rolled
// artifact's grade by using the result as a position.
ArtifactTableData Artifact(int index, int grade, int weight) {
    ArtifactTableData a;
    a.index = index;
    a.grade = grade;
    a.weight = weight;
    a.name = "artifact_" + std::to_string(index);
    return a;
}

// gtest builds a new fixture for each test, so the record, the logs and the seeded generator start
// the same every time. The hooks capture this and live in the same object, so they cannot outlast
// what they write to.
class StageResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        StageTableData s1;
        s1.index = 1;
        // Not a multiple of five, so that the defeat share of 20.2 shows the cut to 20.
        s1.cleargoldreward = 101;
        s1.goaldistance = 20;
        // Leaves artifacts 1 and 2 as the only ones a roll may give; 0 and 3 are grade 1.
        s1.minimumartifactgrade = 2;
        // The position in this list is also the mission's decimal digit in missionClear, counted
        // from the ones, and its place in the gem rewards below.
        s1.missionindex = {0, 1, 2};
        s1.missioncleargemreward = {5, 10, 15};
        StageTableData s2 = s1;
        s2.index = 2;
        s2.missionindex = {0, 3, 4};
        tables.stageTable.dataArray = {s1, s2};
        tables.missionTable.dataArray = {Mission(0, "StageClear", 0), Mission(1, "StageClearInTime", 60),
                                         Mission(2, "MonsterKillCount", 10), Mission(3, "NoDamageClear", 0),
                                         Mission(4, "SomethingElse", 0)};
        // Rows describe levels 1, 2, ...: from level 1 the next level-up needs 1 experience.
        for (int k = 0; k < 10; ++k)
            tables.userLevelTable.dataArray.push_back(Level(k + 1, 1, 10 * (k + 1), k == 2 ? 2 : -1));
        tables.artifactTable.dataArray = {Artifact(0, 1, 100), Artifact(1, 2, 1), Artifact(2, 3, 3),
                                          Artifact(3, 1, 50)};

        user.userLevel = 1;
        // A settlement adds 1 experience and each level-up costs 1, so a plain Settle from here
        // gains a level; tests that want none must change this.
        user.userExp = 0;
        user.maxStage = 1;
        user.gold = 1000;
        user.gem = 7;
        // Entry 0 belongs to stage 1. The entry holds a decimal digit per mission, 1 when cleared.
        user.missionClear = {0, 0};
        user.stageArtifactGet = {0, 0};
        // -1 marks an artifact never obtained; the first one obtained turns its entry to 0.
        user.artifact_BookList = {-1, -1, -1, -1};
        user.skill_Level = {1, -1, -1};
        // -1 is a slot not yet opened and 0 an opened one. Ten entries are needed because level 8
        // opens slot 9.
        user.tutorialStatus = std::vector<int>(10, -1);
        // Each save is logged twice: all its field names in saves, to check the grouping, and its
        // first name in events, to check its place among the other hooks. A save must name at
        // least one field, since front() on an empty list is undefined.
        hooks.save = [this](const UserFields& f) {
            saves.push_back(f.Names());
            events.push_back("save:" + f.Names().front());
        };
        // Takes the gold at the moment of the call, which is the only way to see afterwards that
        // showing came before granting.
        hooks.showRewards = [this](const StageResult::Outcome& o) {
            shown = o;
            events.push_back("show");
            goldWhenShown = user.gold;
        };
        hooks.onNewMaxStage = [this] { events.push_back("ranking"); };
        hooks.reportGemGet = [this](int g) { events.push_back("gemget:" + std::to_string(g)); };
    }

    // The 50 is the top level, at which level-ups stop.
    StageResult::Outcome Settle(const StageResult::Run& run) {
        return StageResult::Settle(run, user, tables, 50, rng, hooks);
    }

    DesignTables tables;
    UserData user;
    engine::Rng rng{11};
    StageResult::Hooks hooks;
    Saves saves;
    std::vector<std::string> events;
    StageResult::Outcome shown;
    double goldWhenShown = 0;
};

TEST(StageResultRules, DefeatGoldIsAShareOfTheStageGoldByDistance) {
    struct Case {
        int gold;
        float distance, goalDistance;
        int expected;
    };
    // The share is the part of the way covered, never below a fifth: at 15 of 20 a quarter is
    // covered and pays 25, while at 30 of 20 the share would be negative and the fifth applies.
    const Case cases[] = {
        {101, 20, 20, 20},  // at the start: a fifth, cut toward zero
        {100, 30, 20, 20},  // further than the start: still a fifth
        {100, 0, 20, 100},  // on the goal: all of it
        {100, 10, 20, 50},  // half way
        {100, 15, 20, 25},
        {100, 5, 0, 20},     // a zero goal distance pays the fifth instead of dividing by zero
        {100, NAN, 20, 20},  // no goal to measure against
    };
    for (const Case& c : cases)
        EXPECT_EQ(StageResult::DefeatGold(c.gold, c.distance, c.goalDistance), c.expected)
            << c.gold << " at " << c.distance << " of " << c.goalDistance;
}

TEST(StageResultRules, MissionDigitsAndTutorialSlots) {
    EXPECT_EQ(MissionMarks::Digit(101, 0), 1);
    EXPECT_EQ(MissionMarks::Digit(101, 1), 0);
    EXPECT_EQ(MissionMarks::Digit(101, 2), 1);
    EXPECT_EQ(MissionMarks::Digit(10, 1), 1);
    // Levels 2 to 6 open the slot two above their number, level 8 opens slot 9, and the other
    // levels listed open none.
    const std::map<int, int> slots = {{2, 4},  {3, 5}, {4, 6},  {5, 7}, {6, 8},
                                      {7, -1}, {8, 9}, {9, -1}, {1, -1}};
    for (auto [level, slot] : slots) EXPECT_EQ(UserLevelRule::TutorialSlotFor(level), slot) << level;
}

TEST_F(StageResultTest, ClearSavesInOrderAndGrantsAfterShowing) {
    StageResult::Run run;
    run.stage = 1;
    run.isClear = true;
    run.playTime = 42;
    run.monsterKillCount = 12;
    run.artifactGetCount = 1;
    StageResult::Outcome out = Settle(run);

    // Four separate saves, in this order: stage progress, level-up unlocks, artifact, then the
    // totals. Moving a field to another group fails the test even if its final value is right.
    const Saves expected = {
        {"maxStage", "missionClear"},
        {"skill_Level", "tutorialStatus"},
        {"artifact_Inventory", "stageArtifactGet", "totalArtifactGetCount", "artifact_BookList"},
        {"userLevel", "userExp", "gold", "gem", "totalPlayCount", "totalKillCount"},
    };
    EXPECT_EQ(saves, expected);
    // Only the 20 gems of the level-up pass through reportGemGet; the 30 from missions do not.
    const std::vector<std::string> order = {"ranking",       "save:maxStage", "save:skill_Level",
                                            "gemget:20",     "show",          "save:artifact_Inventory",
                                            "save:userLevel"};
    EXPECT_EQ(events, order);

    EXPECT_EQ(out.playGoldReward, 101);
    EXPECT_EQ(out.playGemReward, 30);  // all three missions, first time
    EXPECT_EQ(user.missionClear[0], 111);
    EXPECT_EQ(user.maxStage, 2);
    EXPECT_DOUBLE_EQ(goldWhenShown, 1000);  // shown before it is granted
    EXPECT_DOUBLE_EQ(user.gold, 1101);
    // The 20 is the reward in the row of level 2, the level reached, not the 10 of level 1; the 30
    // is 5 + 10 + 15.
    EXPECT_EQ(user.gem, 7 + 20 + 30);
    EXPECT_EQ(user.userLevel, 2);
    EXPECT_EQ(user.userExp, 0);
    EXPECT_EQ(user.tutorialStatus[4], 0);
    EXPECT_EQ(user.totalKillCount, 12);
    EXPECT_EQ(user.totalPlayCount, 1);
    // Has to stop the test, because -1 cast to size_t would index far outside the table below.
    ASSERT_NE(out.getItemIndex, -1);
    EXPECT_GE(tables.artifactTable.dataArray[static_cast<size_t>(out.getItemIndex)].grade, 2);
    EXPECT_EQ(user.artifact_Inventory, std::vector<int>{out.getItemIndex});
    EXPECT_EQ(user.stageArtifactGet[0], 1);
    EXPECT_EQ(user.totalArtifactGetCount, 1);
    EXPECT_EQ(user.artifact_BookList[static_cast<size_t>(out.getItemIndex)], 0);
}

TEST_F(StageResultTest, DefeatShowsRewardsButGrantsNothingAndClearsNoMission) {
    // -5 + 1 is -4, below the 1 needed, so the level-up save does not appear and a single save is
    // left.
    user.userExp = -5;  // no level-up this time
    StageResult::Run run;
    run.stage = 1;
    run.isClear = false;
    run.distanceToGoal = 20;
    run.playTime = 1;  // within the time mission
    run.monsterKillCount = 3;
    run.artifactGetCount = 1;
    StageResult::Outcome out = Settle(run);

    EXPECT_EQ(saves, (Saves{{"userLevel", "userExp", "gold", "gem", "totalPlayCount", "totalKillCount"}}));
    EXPECT_EQ(shown.playGoldReward, 20);
    // The artifact is rolled on a defeat too, but only shown; the inventory stays empty until the
    // ad is paid.
    EXPECT_NE(shown.getItemIndex, -1);
    EXPECT_DOUBLE_EQ(user.gold, 1000);
    EXPECT_EQ(user.missionClear[0], 0);
    EXPECT_EQ(user.maxStage, 1);
    EXPECT_TRUE(user.artifact_Inventory.empty());
    EXPECT_EQ(user.stageArtifactGet[0], 0);
    EXPECT_EQ(user.totalKillCount, 3);
    EXPECT_EQ(user.totalPlayCount, 1);

    // The ad pays what was shown, saving the artifact fields and then the gold.
    saves.clear();
    // Takes the gold and artifact from the settled outcome, so what is paid is what was shown,
    // with no second roll: 1000 + 20 gives 1020.
    StageResult::CompensateAdsReward(user, out.playGoldReward, out.getItemIndex, run.artifactGetCount, 1,
                                     hooks.save);
    EXPECT_EQ(saves,
              (Saves{{"artifact_Inventory", "stageArtifactGet", "totalArtifactGetCount", "artifact_BookList"},
                     {"gold", "totalAdsCount"}}));
    EXPECT_DOUBLE_EQ(user.gold, 1020);
    EXPECT_EQ(user.stageArtifactGet[0], 1);
    EXPECT_EQ(user.artifact_Inventory, std::vector<int>{out.getItemIndex});
}

TEST_F(StageResultTest, MissionMarksPayOnlyTheFirstTime) {
    struct Case {
        int stage;
        int before;
        float playTime;
        int kills;
        bool damaged;
        int after;
        int gems;
    };
    // In the third row 101 already holds the first and third digits; only the second is new, so
    // the mark becomes 111 and pays 10. In the sixth, 5 + 10 is paid and the third digit stays 0,
    // giving 11.
    const Case cases[] = {
        {1, 0, 61, 9, false, 1, 5},        // only "StageClear"
        {1, 0, 60, 10, false, 111, 30},    // all three: time and kills at their limits
        {1, 101, 10, 20, false, 111, 10},  // first and third kept, second pays
        {1, 111, 10, 20, false, 111, 0},   // nothing new
        {1, 1, 10, 0, false, 11, 10},      // time only
        {2, 0, 10, 0, false, 11, 15},      // no damage; the unknown kind never clears
        {2, 0, 10, 0, true, 1, 5},         // damaged
    };
    for (const Case& c : cases) {
        // The record is shared by all the cases, so marks from the previous one must be cleared
        // first.
        user.missionClear = {0, 0};
        user.missionClear[static_cast<size_t>(c.stage - 1)] = c.before;
        StageResult::Run run;
        run.stage = c.stage;
        run.isClear = true;
        run.playTime = c.playTime;
        run.monsterKillCount = c.kills;
        run.isDamagedOnce = c.damaged;
        int gems = 0;
        StageResult::CheckMissionClear(run, user, tables, gems);
        EXPECT_EQ(user.missionClear[static_cast<size_t>(c.stage - 1)], c.after)
            << c.before << " stage " << c.stage;
        EXPECT_EQ(gems, c.gems) << c.before << " stage " << c.stage;
    }
}

TEST_F(StageResultTest, AtMostOneLevelUpPerSettlement) {
    user.userExp = 5;  // enough for several levels
    StageResult::Run run;
    run.stage = 2;
    run.isClear = false;
    StageResult::Outcome out = Settle(run);
    EXPECT_TRUE(out.levelUp);
    EXPECT_EQ(user.userLevel, 2);
    // The 5 left would cover another level, but it waits for a later settlement.
    EXPECT_EQ(user.userExp, 5);  // 6 - 1
    EXPECT_EQ(user.gem, 27);
    EXPECT_EQ(user.tutorialStatus[4], 0);
}

TEST_F(StageResultTest, LevelUpEdges) {
    // Reaching level 3 unlocks skill 2 and opens slot 5; a skill already bought keeps its level.
    user.userLevel = 2;
    // Skill 2 is already at level 3, which the unlock must not lower to 0.
    user.skill_Level = {1, -1, 3};
    StageResult::Run run;
    Settle(run);
    EXPECT_EQ(user.userLevel, 3);
    EXPECT_EQ(user.skill_Level[2], 3);
    EXPECT_EQ(user.tutorialStatus[5], 0);

    user.skill_Level = {1, -1, -1};
    user.userLevel = 2;
    Settle(run);
    // Unlocking turns -1 into 0: the skill can now be bought but is not yet owned.
    EXPECT_EQ(user.skill_Level[2], 0);

    // Level 7 opens no slot.
    user.userLevel = 6;
    // Cleared again because the settlements above opened slot 5, which would spoil the comparison
    // with an untouched list.
    user.tutorialStatus = std::vector<int>(10, -1);
    Settle(run);
    EXPECT_EQ(user.userLevel, 7);
    EXPECT_EQ(user.tutorialStatus, std::vector<int>(10, -1));

    // At the top level experience keeps growing and nothing else happens.
    user.userLevel = 50;
    user.userExp = 100;
    saves.clear();
    StageResult::Outcome out = StageResult::Settle(run, user, tables, 50, rng, hooks);
    EXPECT_FALSE(out.levelUp);
    EXPECT_EQ(user.userLevel, 50);
    EXPECT_EQ(user.userExp, 101);
    // Just the closing save of totals, with none for a level-up.
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(StageResultTest, HighestStageOnlyFromTheTopStage) {
    // Stage 2 was passed long ago, so clearing it again moves nothing and calls no ranking hook.
    user.maxStage = 3;
    StageResult::Run run;
    run.stage = 2;
    run.isClear = true;
    StageResult::Outcome out = Settle(run);
    EXPECT_FALSE(out.newMaxStage);
    EXPECT_EQ(user.maxStage, 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ranking"), 0);

    user.maxStage = 2;
    out = Settle(run);
    EXPECT_TRUE(out.newMaxStage);
    // The record moves to 3 although the tables end at stage 2, so maxStage may point one past the
    // last stage.
    EXPECT_EQ(user.maxStage, 3);
}

TEST_F(StageResultTest, NoArtifactWithoutThePickUp) {
    StageResult::Run run;
    run.isClear = true;
    StageResult::Outcome out = Settle(run);
    EXPECT_EQ(out.getItemIndex, -1);
    for (const auto& s : saves) EXPECT_NE(s.front(), "artifact_Inventory");
}

TEST(StageResultRoll, WeightedWalkOverTheEligibleRows) {
    ArtifactTable table;
    // Grade 2 and up leaves weights 1 and 3, so 4000 draws should split near 1000 and 3000. The
    // bounds below accept a ratio between 2 and 4, and the fixed seed keeps the result repeatable.
    table.dataArray = {Artifact(0, 1, 100), Artifact(1, 2, 1), Artifact(2, 3, 3), Artifact(3, 1, 50)};
    engine::Rng rng(5);
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) counts[StageResult::RollArtifactReward(table, 2, rng)]++;
    // Checked before counts[1] and counts[2] are read, since operator[] adds a missing key and
    // would hide an artifact never drawn.
    EXPECT_EQ(counts.size(), 2u);  // only grades 2 and 3
    EXPECT_GT(counts[2], counts[1] * 2);
    EXPECT_LT(counts[2], counts[1] * 4);
    EXPECT_EQ(counts[1] + counts[2], 4000);

    // A single row with weight takes every draw; no eligible row or no weight gives artifact 0.
    table.dataArray = {Artifact(0, 1, 9), Artifact(1, 4, 0), Artifact(2, 4, 7), Artifact(3, 4, 0)};
    // Rows 1 and 3 are eligible but weigh nothing, so neither the row before nor the one after may
    // be chosen.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(StageResult::RollArtifactReward(table, 4, rng), 2);
    // Artifact 0 is a plain fallback here: its own grade 1 is below the 5 asked for.
    EXPECT_EQ(StageResult::RollArtifactReward(table, 5, rng), 0);
    table.dataArray = {Artifact(0, 1, 9), Artifact(1, 4, 0)};
    EXPECT_EQ(StageResult::RollArtifactReward(table, 4, rng), 0);
}

}  // namespace
