#include <gtest/gtest.h>

#include <chrono>

#include "core/DesignTables.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/util/DeviceStore.h"
#include "rules/ActionPointRule.h"
#include "rules/CharacterLevelRule.h"
#include "rules/MissionMarks.h"
#include "rules/StageChoice.h"
#include "rules/StageSelectionRule.h"
#include "rules/UserLevelRule.h"

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::seconds;

Clock::time_point FixedNow() {
    return *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
}
std::string Ago(double s) {
    return StoredTimeText::Format(
        FixedNow() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)));
}

// Small tables: three character levels, three stages, four missions and four user levels.
DesignTables Fixture() {
    DesignTables t;
    for (int price : {0, 100, 250}) {
        CharacterLevelTableData row;
        row.leveluppricegold = price;
        t.characterLevelTable.dataArray.push_back(row);
    }
    auto stage = [](std::vector<int> missions, int gold) {
        StageTableData s;
        s.missionindex = std::move(missions);
        s.cleargoldreward = gold;
        return s;
    };
    t.stageTable.dataArray = {stage({0, 1, 2}, 50), stage({0, 1, 2, 3}, 80), stage({0, 1}, 120)};
    auto level = [](int index, int exp, int gem, int skill) {
        UserLevelTableData u;
        u.index = index;
        u.requiredexp = exp;
        u.rewardgem = gem;
        u.unlockskillindex = skill;
        return u;
    };
    t.userLevelTable.dataArray = {level(1, 0, 0, -1), level(2, 3, 22, -1), level(3, 5, 24, 1),
                                  level(4, 0, 26, -1)};
    return t;
}

void Reset(UserData& record) {
    record.userLevel = 1;
    record.userExp = 0;
    record.gem = 0;
    record.gold = 0;
    record.characterLevel = 1;
    record.actionPoint = 30;
    record.maxStage = 1;
    record.tutorialStatus = {1, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    record.skill_Level = {-1, -1, -1};
    record.missionClear = {0, 0, 0};
    record.artifact_Inventory.clear();
}

}  // namespace

TEST(ActionPointRule, RefillOverElapsedTime) {
    struct Case {
        int points;
        double elapsed;
        int expectPoints;
        bool restamped;
    } cases[] = {
        {25, 3000, 29, true},   // 4 whole intervals; the 120 s left over is lost
        {29, 36000, 30, true},  // capped at the maximum, not 79
        {10, 719, 10, false},   // not yet one interval
        {10, 720, 11, true},    // exactly one
        {0, 1e9, 30, true},     // a stamp decades old fills up without overflowing
        {35, 7200, 35, false},  // above the maximum from elsewhere: nothing measured
    };
    for (const Case& c : cases) {
        UserData u;
        Reset(u);
        u.actionPoint = c.points;
        u.actionPointLastTime = Ago(c.elapsed);
        std::string before = u.actionPointLastTime;
        ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
        EXPECT_EQ(u.actionPoint, c.expectPoints) << c.points << " after " << c.elapsed;
        EXPECT_EQ(u.actionPointLastTime != before, c.restamped) << c.points << " after " << c.elapsed;
        if (c.restamped) {
            EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow()));
            EXPECT_EQ(r.changedFields, (std::vector<std::string>{"actionPoint", "actionPointLastTime"}));
        } else {
            EXPECT_TRUE(r.changedFields.empty());
        }
    }
}

TEST(ActionPointRule, CountdownShowsTheRestOfTheInterval) {
    UserData u;
    Reset(u);
    u.actionPoint = 0;
    u.actionPointLastTime = Ago(600);
    ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_TRUE(r.measured);
    EXPECT_NEAR(r.remainSeconds, 120, 0.01);
    EXPECT_EQ(u.actionPoint, 0);
}

TEST(ActionPointRule, AStampInTheFutureOrUnreadableRestartsTheRefillFromNow) {
    for (std::string stamp : {Ago(-5000), std::string("garbage"), std::string("13/45/2026 PM 02:00:00"),
                              std::string("12/31/0163 PM 11:59:59"), std::string("01/01/9999 AM 01:00:00")}) {
        UserData u;
        Reset(u);
        u.actionPoint = 3;
        u.actionPointLastTime = stamp;
        ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
        EXPECT_EQ(u.actionPoint, 3) << stamp;
        EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow())) << stamp;
        EXPECT_EQ(r.changedFields, std::vector<std::string>{"actionPointLastTime"}) << stamp;
        // From the new stamp the refill counts normally.
        r = ActionPointRule::Update(u, 30, 720, FixedNow() + seconds(720));
        EXPECT_EQ(u.actionPoint, 4) << stamp;
    }
}

TEST(ActionPointRule, SpendingAtTheMaximumDoesNotRestampSoAnOldStampRefillsAtOnce) {
    UserData u;
    Reset(u);
    u.actionPoint = 30;
    u.actionPointLastTime = Ago(3600);
    ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_EQ(u.actionPointLastTime, Ago(3600));
    ASSERT_TRUE(ActionPointRule::Spend(u));
    EXPECT_EQ(u.actionPoint, 29);
    ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_EQ(u.actionPoint, 30);
    EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow()));
}

TEST(ActionPointRule, SpendingRefusesWithoutPoints) {
    UserData u;
    Reset(u);
    u.actionPoint = 1;
    EXPECT_TRUE(ActionPointRule::Spend(u));
    EXPECT_FALSE(ActionPointRule::Spend(u));
    EXPECT_EQ(u.actionPoint, 0);
}

TEST(CharacterLevelRule, PriceIsTheRowAtTheCurrentLevelAndTheCapIsTheGameLimit) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.characterLevel = 1;
    u.gold = 100;  // exactly the price
    ASSERT_EQ(CharacterLevelRule::Price(u, t, 3), 100);
    EXPECT_TRUE(CharacterLevelRule::LevelUp(u, t, 3));
    EXPECT_EQ(u.characterLevel, 2);
    EXPECT_EQ(u.gold, 0);
    EXPECT_FALSE(CharacterLevelRule::CanLevelUp(u, t, 3)) << "250 needed";
    EXPECT_FALSE(CharacterLevelRule::LevelUp(u, t, 3));
    EXPECT_EQ(u.characterLevel, 2);

    u.gold = 1000;
    EXPECT_TRUE(CharacterLevelRule::LevelUp(u, t, 3));
    EXPECT_EQ(u.characterLevel, 3);
    // At the maximum nothing is sold, whatever the gold.
    EXPECT_FALSE(CharacterLevelRule::Price(u, t, 3));
    EXPECT_FALSE(CharacterLevelRule::LevelUp(u, t, 3));
    EXPECT_EQ(u.gold, 750);
    // A lower limit than the table stops there too, and a table shorter than the limit stops at its end.
    u.characterLevel = 2;
    EXPECT_FALSE(CharacterLevelRule::LevelUp(u, t, 2));
    u.characterLevel = 3;
    EXPECT_FALSE(CharacterLevelRule::LevelUp(u, t, 1500));
}

// The hub takes a stored stage only within the reached stages that the game has; any other stored value
// leaves the choice at stage 1, the stage the hub shows and Start stores. The bound is the smaller of the
// furthest stage and the game's stage count, and at least 1.
TEST(StageSelectionRule, TheHubTakesAStoredStageOnlyWithinTheReachedStagesOfTheGame) {
    UserData u;
    Reset(u);
    struct Case {
        int recordMax, designMax, stored, bound;
        bool taken;
    } cases[] = {{1, 300, 1, 1, true},        {5, 300, 9, 5, false},      {3, 300, 50, 3, false},
                 {301, 300, 301, 300, false}, {301, 300, 300, 300, true}, {5, 300, 0, 5, false},
                 {5, 300, -4, 5, false},      {7, 300, 3, 7, true},       {0, 300, 1, 1, true}};
    for (const Case& c : cases) {
        u.maxStage = c.recordMax;
        SCOPED_TRACE(std::to_string(c.recordMax) + "/" + std::to_string(c.stored));
        EXPECT_EQ(StageSelectionRule::StageBound(u, c.designMax), c.bound);
        EXPECT_EQ(StageSelectionRule::IsSelectable(c.stored, u, c.designMax), c.taken);
    }
}

TEST(StageSelectionRule, StarsCountTheDigitsOfTheStagesOwnMissions) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.missionClear = {101, 1111, 111};
    EXPECT_EQ(MissionMarks::CountCleared(u, t, 0), 2);
    EXPECT_EQ(MissionMarks::CountCleared(u, t, 1), 4) << "four missions, four digits";
    EXPECT_EQ(MissionMarks::CountCleared(u, t, 2), 2) << "only its two missions count";
    EXPECT_EQ(MissionMarks::CountCleared(u, t, 3), 0) << "past the table";
    EXPECT_TRUE(MissionMarks::IsCleared(10, 1));
    EXPECT_FALSE(MissionMarks::IsCleared(10, 0));
    EXPECT_FALSE(MissionMarks::IsCleared(2, 0)) << "a digit other than 1 is not a clear";
}

TEST(StageSelectionRule, ScrollPositionOfTheChosenStage) {
    EXPECT_FLOAT_EQ(StageSelectionRule::ScrollPosition(1, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(StageSelectionRule::ScrollPosition(2, 5, 5), 0.5f);
    EXPECT_FLOAT_EQ(StageSelectionRule::ScrollPosition(1, 1, 2), 1.0f) << "no division by zero";
}

// Content 1000 wide through a view 400 wide: 600 of scrolling. A position that shows the item is kept;
// one that leaves it out moves only as far as needed, to either side.
TEST(StageSelectionRule, TheListMovesTheLeastWayThatShowsTheChosenSlot) {
    struct Case {
        float position, left, right, expected;
    } cases[] = {
        {0.5f, 320, 460, 0.5f},         // seen (300 ... 700)
        {0.5f, 250, 390, 250 / 600.f},  // cut on the left: its left edge at the view's
        {0.5f, 650, 790, 390 / 600.f},  // cut on the right: its right edge at the view's
        {1.4f, 0, 140, 0.0f},           // a position past the end comes back to the first slot
        {-0.2f, 860, 1000, 1.0f},       // the last slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_FLOAT_EQ(StageSelectionRule::ScrollPositionShowing(c.position, c.left, c.right, 1000, 400),
                        c.expected);
    }
    EXPECT_FLOAT_EQ(StageSelectionRule::ScrollPositionShowing(0.3f, 500, 640, 400, 400), 0.3f)
        << "content that fits does not scroll";
}

TEST(StageSelectionRule, StartRefusalsAndQuickClear) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.actionPoint = 1;
    u.artifact_Inventory.assign(200, 0);
    EXPECT_EQ(StageSelectionRule::StartRefusal(u, 200), "warning_notenoughinventory");
    u.artifact_Inventory.clear();
    EXPECT_EQ(StageSelectionRule::StartRefusal(u, 200), "");
    EXPECT_EQ(StageSelectionRule::QuickClear(u, t, 2), 80);
    EXPECT_EQ(u.actionPoint, 0);
    EXPECT_EQ(u.gold, 80);
    EXPECT_EQ(u.totalPlayCount, 1);
    EXPECT_EQ(u.userExp, 1);
    EXPECT_EQ(StageSelectionRule::StartRefusal(u, 200), "popup_stagedetail_notenoughstamina");
    // Without a point the quick clear refuses and changes nothing.
    EXPECT_FALSE(StageSelectionRule::QuickClear(u, t, 2));
    EXPECT_EQ(u.actionPoint, 0);
    EXPECT_EQ(u.gold, 80);
    EXPECT_EQ(u.totalPlayCount, 1);
    EXPECT_EQ(u.userExp, 1);
}

TEST(StageChoice, OneReadWithItsFallbackAndOneClamp) {
    engine::DeviceStore::ResetInMemory();
    EXPECT_EQ(StageChoice::Read(4, 9), 4) << "nothing stored: the fallback";
    EXPECT_EQ(StageChoice::Read(12, 9), 9) << "the fallback is held within the bound too";
    StageChoice::Write(7);
    EXPECT_EQ(engine::DeviceStore::GetInt("EnterStage", 0), 7);
    EXPECT_EQ(StageChoice::Read(1, 9), 7);
    EXPECT_EQ(StageChoice::Read(1, 5), 5);
    EXPECT_EQ(StageChoice::Stored(1), 7) << "the hub's reading is not bounded";
    EXPECT_EQ(StageChoice::Clamp(-3, 5), 1);
    EXPECT_EQ(StageChoice::Clamp(3, 0), 1) << "no stages: stage 1";
    engine::DeviceStore::ResetInMemory();
}

TEST(UserLevelRule, OneLevelPerCallWithItsRewardsAndTutorialSlot) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.userExp = 9;  // enough for two levels (3 + 5)
    auto up = UserLevelRule::TryLevelUp(u, t, 50);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->newLevel, 2);
    EXPECT_EQ(u.userLevel, 2);
    EXPECT_EQ(u.userExp, 6);
    EXPECT_EQ(u.gem, 22);
    EXPECT_EQ(up->tutorialSlot, 4);
    EXPECT_EQ(u.tutorialStatus[4], 0);
    EXPECT_EQ(u.tutorialStatus[5], -1);

    up = UserLevelRule::TryLevelUp(u, t, 50);
    ASSERT_TRUE(up);
    EXPECT_EQ(u.userLevel, 3);
    EXPECT_EQ(u.userExp, 1);
    EXPECT_EQ(u.gem, 46);
    EXPECT_EQ(u.skill_Level[1], 0) << "the level's skill becomes available";
    EXPECT_EQ(u.tutorialStatus[5], 0);

    // The next row needs nothing: the gauge is full, not a division by zero.
    EXPECT_FLOAT_EQ(UserLevelRule::ExpGauge(u, t, 50), 1.0f);
    // At the top level nothing happens and the gauge is empty.
    EXPECT_FALSE(UserLevelRule::TryLevelUp(u, t, 3));
    EXPECT_FLOAT_EQ(UserLevelRule::ExpGauge(u, t, 3), 0.0f);
    EXPECT_EQ(u.userLevel, 3);
}

TEST(UserLevelRule, NotEnoughExperienceChangesNothing) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.userExp = 2;
    EXPECT_FALSE(UserLevelRule::TryLevelUp(u, t, 50));
    EXPECT_EQ(u.userLevel, 1);
    EXPECT_EQ(u.gem, 0);
    EXPECT_FLOAT_EQ(UserLevelRule::ExpGauge(u, t, 50), 2.0f / 3.0f);
}

TEST(UserLevelRule, ASkillAlreadyBoughtKeepsItsLevel) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.userLevel = 2;
    u.userExp = 5;
    u.skill_Level[1] = 3;  // the skill the next level unlocks, bought and raised already
    ASSERT_TRUE(UserLevelRule::TryLevelUp(u, t, 50));
    EXPECT_EQ(u.skill_Level[1], 3);
    EXPECT_EQ(u.userLevel, 3);
}

TEST(UserLevelRule, TutorialSlotsOfTheNewLevels) {
    const std::pair<int, int> slots[] = {{2, 4},  {3, 5}, {4, 6},  {5, 7},  {6, 8},
                                         {7, -1}, {8, 9}, {9, -1}, {50, -1}};
    for (auto [level, slot] : slots) EXPECT_EQ(UserLevelRule::TutorialSlotFor(level), slot) << level;
}
