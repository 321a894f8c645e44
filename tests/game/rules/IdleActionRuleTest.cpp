/*
 * Runs IdleActionRule against small hand-made lists and tables. Picks feeds each result back as
 * the current action, so the first two tests see whole sequences and not single draws. The last
 * test fills two user levels and three talks in memory and checks which of them a level selects.
 * The generators are seeded, so each run repeats the same picks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/DesignTables.h"
#include "engine/util/Random.h"
#include "rules/IdleActionRule.h"

namespace {

// Stops at the first negative pick, so a result shorter than n means that the rule had nothing to
// offer. The current name starts empty, which leaves the first pick free of a predecessor.
std::vector<std::string> Picks(const std::vector<std::string>& actions, int n, uint64_t seed) {
    engine::Rng rng(seed);
    std::vector<std::string> out;
    std::string current;
    for (int i = 0; i < n; ++i) {
        int pick = IdleActionRule::PickNext(actions, current, rng);
        if (pick < 0) break;
        current = actions[static_cast<size_t>(pick)];
        out.push_back(current);
    }
    return out;
}

TEST(IdleActionRule, TwoNamesAlternateAndNoActionRunsTwiceInARow) {
    for (uint64_t seed : {1u, 2u, 99u}) {
        std::vector<std::string> two = Picks({"Monster", "Rest"}, 40, seed);
        ASSERT_EQ(two.size(), 40u);
        for (size_t i = 1; i < two.size(); ++i)
            EXPECT_NE(two[i], two[i - 1]) << "seed " << seed << " pick " << i;
        // Two rows share a name here, so the rule has to compare names: moving from row 0 to row 1
        // would still run "Monster" twice.
        std::vector<std::string> dup = Picks({"Monster", "Monster", "Rest"}, 40, seed);
        for (size_t i = 1; i < dup.size(); ++i)
            EXPECT_NE(dup[i], dup[i - 1]) << "seed " << seed << " pick " << i;
        std::vector<std::string> five =
            Picks({"Monster", "Rest", "Invest", "Achievement", "Shelter"}, 200, seed);
        for (size_t i = 1; i < five.size(); ++i) EXPECT_NE(five[i], five[i - 1]);
    }
}

TEST(IdleActionRule, DegenerateListsPickWithoutHanging) {
    EXPECT_EQ(Picks({}, 5, 1).size(), 0u) << "an empty list picks nothing";
    EXPECT_EQ(Picks({"Rest"}, 5, 1), std::vector<std::string>(5, "Rest")) << "one name repeats";
    // With no other name to move to, the rule must give in and repeat instead of drawing until a
    // different one comes up.
    EXPECT_EQ(Picks({"Rest", "Rest"}, 3, 1), std::vector<std::string>(3, "Rest"));
    EXPECT_FALSE(IdleActionRule::IsKnown("Dance"));
    EXPECT_TRUE(IdleActionRule::IsKnown("Invest"));
}

TEST(IdleActionRule, ActionsAndTalksOfTheLevel) {
    DesignTables t;
    UserLevelTableData one, two;
    one.autoaction = {"Monster", "Rest"};
    two.autoaction = {"Monster", "Rest", "Invest"};
    t.userLevelTable.dataArray = {one, two};
    auto talk = [](const char* key, int lo, int hi) {
        TalkTableData row;
        row.talk = key;
        row.minuserlevel = lo;
        row.maxuserlevel = hi;
        return row;
    };
    // Both bounds of a talk are inclusive: "b" spans 1 to 5 and so shows at levels 1 and 2, while
    // "a" ends at 1.
    t.talkTable.dataArray = {talk("a", 1, 1), talk("b", 1, 5), talk("c", 2, 2)};
    EXPECT_EQ(IdleActionRule::ActionsAt(t, 2), two.autoaction);
    // Levels count from 1, so level 2 reads the second row; 0 and 3 fall outside the two rows and
    // yield an empty list.
    EXPECT_TRUE(IdleActionRule::ActionsAt(t, 3).empty());
    EXPECT_TRUE(IdleActionRule::ActionsAt(t, 0).empty());
    EXPECT_EQ(IdleActionRule::TalksAt(t, 1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(IdleActionRule::TalksAt(t, 2), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(IdleActionRule::TalksAt(t, 9).empty());
}

}  // namespace
