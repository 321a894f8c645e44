#include <gtest/gtest.h>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/CharacterLevelRule.h"
#include "tests/game/rules/HubRulesFixture.h"

using namespace hubrules;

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
