// The achievement ladders: the next step of each row against its figure, and the claims.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/UserData.h"
#include "rules/AchievementRule.h"
#include "tests/game/rules/CampRulesFixture.h"

using namespace camprules;

namespace {

// Each case starts from a fresh user at a stored step, applies set and compares the row that State
// returns. With an empty count the finished branch runs, and gauge and claimable are then not
// read.
struct RowCase {
    const char* name;
    int type;
    // The last claimed step, -1 for none; the row shown is the one at step + 1.
    int step;
    std::function<void(UserData&)> set;
    std::string count;  // value/condition, or "" when finished
    float gauge;
    bool claimable;
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class AchievementRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(AchievementRow, ShowsTheNextStepAgainstTheFigure) {
    const RowCase& c = GetParam();
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    u.achievementRewardStep[static_cast<size_t>(c.type)] = c.step;
    c.set(u);
    AchievementRule::Row row = AchievementRule::State(u, t, c.type);
    // A finished ladder must also refuse a claim, even with a figure of 9999. The return skips the
    // value and gauge checks, which such a case does not fill in.
    if (c.count.empty()) {
        EXPECT_TRUE(row.finished);
        EXPECT_FALSE(AchievementRule::ClaimReward(u, t, c.type).ok());
        return;
    }
    EXPECT_FALSE(row.finished);
    EXPECT_EQ(std::to_string(row.value) + "/" + std::to_string(row.condition), c.count);
    EXPECT_NEAR(row.gauge, c.gauge, 1e-6);
    EXPECT_EQ(row.claimable, c.claimable);
}

// For type 1 the gauge runs from the last claimed condition to the next: 200 after step 0 gives
// (200 - 100) / (300 - 100) = 0.5, and 90, below the start of the band, gives 0 and not a negative
// gauge.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementRow,
    ::testing::Values(
        RowCase{"NewRecordHalfWay", 1, -1, [](UserData& u) { u.totalKillCount = 50; }, "50/100", 0.5f, false},
        RowCase{"WithinTheBand", 1, 0, [](UserData& u) { u.totalKillCount = 200; }, "200/300", 0.5f, false},
        RowCase{"BandStartIsEmpty", 1, 0, [](UserData& u) { u.totalKillCount = 90; }, "90/300", 0.f, false},
        RowCase{"ConditionMet", 1, 0, [](UserData& u) { u.totalKillCount = 300; }, "300/300", 1.f, true},
        RowCase{"SkillGradeIsAbsolute", 8, 0,
                [](UserData& u) {
                    // Step 0 is already claimed here, yet the gauge is 3 / 4 = 0.75: this type
                    // measures from zero, not from the previous condition.
                    u.skill_Level = {3, 1, -1};
                },
                "3/4", 0.75f, false},
        RowCase{"ArtifactGradeOfEverObtained", 7, -1,
                [](UserData& u) {
                    u.artifact_BookList = {0, 1, -1, -1};
                },
                "4/4", 1.f, true},
        RowCase{"ArtifactNeverObtainedCountsNot", 7, -1,
                [](UserData& u) {
                    // Only the second entry differs from the case before: with 1 there the figure
                    // is 4, with -1 it is 1. The entry 0 in front therefore counts as obtained.
                    u.artifact_BookList = {0, -1, -1, -1};
                },
                "1/4", 0.25f, false},
        RowCase{"LastStepClaimed", 1, 2, [](UserData& u) { u.totalKillCount = 9999; }, "", 0, false},
        RowCase{"EmptyLadderIsFinished", 5, -1, [](UserData& u) { u.totalAdsCount = 9999; }, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// 350 passes the conditions 100 and 300, but each claim moves the stored step by one and pays that
// step alone: 10 gems, then 20.
TEST(AchievementRule, AFigurePastTwoConditionsIsClaimedOneStepAtATime) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    u.totalKillCount = 350;
    AchievementRule::Claim first = AchievementRule::ClaimReward(u, t, 1);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.gems, 10);
    EXPECT_EQ(first.changed.Names(), (std::vector<std::string>{"gem", "achievementRewardStep"}));
    EXPECT_EQ(u.achievementRewardStep[1], 0);
    ASSERT_TRUE(AchievementRule::State(u, t, 1).claimable);
    EXPECT_EQ(AchievementRule::ClaimReward(u, t, 1).gems, 20);
    EXPECT_EQ(u.gem, 30);
    // The next condition (600) is not met: the claim re-tests the figure and changes nothing.
    AchievementRule::Claim early = AchievementRule::ClaimReward(u, t, 1);
    EXPECT_FALSE(early.ok());
    EXPECT_EQ(u.gem, 30);
    EXPECT_EQ(u.achievementRewardStep[1], 1);
    // Other types are untouched.
    EXPECT_EQ(u.achievementRewardStep[0], -1);
}

}  // namespace
