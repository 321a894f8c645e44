#include <gtest/gtest.h>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/MissionMarks.h"
#include "rules/StageSelectionRule.h"
#include "tests/game/rules/HubRulesFixture.h"

using namespace hubrules;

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
    StageSelectionRule::QuickCleared cleared = StageSelectionRule::QuickClear(u, t, 2);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared.gold, 80);
    EXPECT_EQ(cleared.changed.Names(),
              (std::vector<std::string>{"actionPoint", "gold", "totalPlayCount", "userExp"}));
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
