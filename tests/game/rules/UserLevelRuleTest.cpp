/*
 * Levels up records against the fixture's design tables and checks the experience spent, the
 * rewards and the tutorial slot opened. Each test that levels builds its own tables and calls
 * Reset before setting the fields it needs. The last argument of TryLevelUp and ExpGauge is the
 * top level.
 */
#include <gtest/gtest.h>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/UserLevelRule.h"
#include "tests/game/rules/HubRulesFixture.h"

using namespace hubrules;

TEST(UserLevelRule, OneLevelPerCallWithItsRewardsAndTutorialSlot) {
    DesignTables t = Fixture();
    UserData u;
    Reset(u);
    u.userExp = 9;  // enough for two levels (3 + 5)
    auto up = UserLevelRule::TryLevelUp(u, t, 50);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.newLevel, 2);
    EXPECT_EQ(u.userLevel, 2);
    // Only one level is paid for: 9 - 3 = 6, and the second call leaves 6 - 5 = 1.
    EXPECT_EQ(u.userExp, 6);
    EXPECT_EQ(u.gem, 22);
    EXPECT_EQ(up.tutorialSlot, 4);
    EXPECT_EQ(u.tutorialStatus[4], 0);
    EXPECT_EQ(u.tutorialStatus[5], -1);

    up = UserLevelRule::TryLevelUp(u, t, 50);
    ASSERT_TRUE(up);
    EXPECT_EQ(u.userLevel, 3);
    EXPECT_EQ(u.userExp, 1);
    // Gems add up: 22 from level 2 and 24 from level 3.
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
    // Exactly the cost of level 3, which is enough.
    u.userExp = 5;
    // Unlocking sets a skill to 0, as the first test shows, which would wipe these levels if it
    // ignored what is owned.
    u.skill_Level[1] = 3;  // the skill the next level unlocks, bought and raised already
    ASSERT_TRUE(UserLevelRule::TryLevelUp(u, t, 50));
    EXPECT_EQ(u.skill_Level[1], 3);
    EXPECT_EQ(u.userLevel, 3);
}

TEST(UserLevelRule, TutorialSlotsOfTheNewLevels) {
    // Pairs of new level and slot; -1 means the level opens no tutorial, as at 7, between two
    // levels that do.
    const std::pair<int, int> slots[] = {{2, 4},  {3, 5}, {4, 6},  {5, 7},  {6, 8},
                                         {7, -1}, {8, 9}, {9, -1}, {50, -1}};
    for (auto [level, slot] : slots) EXPECT_EQ(UserLevelRule::TutorialSlotFor(level), slot) << level;
}
