/*
 * Runs the awakening rules on small design tables: an awakening spends a point and gold to raise
 * one randomly picked ability, and a reset pays gems to bring the levels back to zero. The
 * parameterized tests load a case into a fresh record, call the rule and compare both the record
 * and the returned result, so a refusal has to leave the checked fields as they were. The next
 * price is looked up by the sum of the levels, not by ability. The plain tests cover the pick, the
 * price helpers and a refund quoted before the levels changed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/UserRecord.h"
#include "engine/util/Random.h"
#include "rules/AwakeningRule.h"
#include "tests/game/rules/ProgressionRulesFixture.h"

using namespace progressionrules;

namespace {
// One starting state with its outcome. levels has one entry per ability; price is read only when
// the awakening succeeds, so refused cases carry 0.
struct AwakenCase {
    const char* name;
    int userLevel;
    std::vector<int> levels;
    double gold;
    AwakeningRule::Refusal refusal;
    int price;
};
// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// AwakenCase; failures then show the case name instead of raw bytes.
void PrintTo(const AwakenCase& c, std::ostream* os) {
    *os << c.name;
}
class Awaken : public ::testing::TestWithParam<AwakenCase> {};
}  // namespace

TEST_P(Awaken, SpendsAPointAndThePriceOfTheLevelSumOrChangesNothing) {
    const AwakenCase& c = GetParam();
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.userLevel = c.userLevel;
    r.awakening_Level = c.levels;
    r.gold = c.gold;
    r.totalAwakeningCount = 11;
    // The seed fixes the pick, but the checks go through a.ability and hold whichever ability is
    // raised.
    engine::Rng rng(3);
    AwakeningRule::Awakened a = AwakeningRule::Awaken(r, t, rng);
    EXPECT_EQ(a.refusal, c.refusal);
    if (a.ok()) {
        EXPECT_EQ(r.gold, c.gold - c.price);
        EXPECT_EQ(a.price, c.price);
        EXPECT_EQ(r.awakening_Level[static_cast<size_t>(a.ability)],
                  c.levels[static_cast<size_t>(a.ability)] + 1);
        // The level before the call must lie below maxcount, which proves that a full ability was
        // not picked.
        EXPECT_LT(c.levels[static_cast<size_t>(a.ability)],
                  t.awakeningTable.dataArray[static_cast<size_t>(a.ability)].maxcount);
        EXPECT_EQ(r.totalAwakeningCount, 12);
        EXPECT_EQ(a.changed.Names(),
                  (std::vector<std::string>{"gold", "awakening_Level", "totalAwakeningCount"}));
    } else {
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.awakening_Level, c.levels);
        EXPECT_EQ(r.totalAwakeningCount, 11);
        EXPECT_TRUE(a.changed.empty());
    }
}

// The cases pin the order of the refusals. User level 3 with a level sum of 3 leaves 0 points, and
// NoPoint is reported although the gold is 0 too. {2, 1, 3} has no price row for its sum of 6
// either, yet AllMaxed comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, Awaken,
    ::testing::Values(
        AwakenCase{"FirstAwakening", 1, {0, 0, 0}, 300, AwakeningRule::Refusal::None, 300},
        AwakenCase{"GoldExactlyThePrice", 5, {1, 1, 1}, 1080, AwakeningRule::Refusal::None, 1080},
        AwakenCase{"OneGoldShort", 5, {1, 1, 1}, 1079, AwakeningRule::Refusal::NotEnoughGold, 0},
        AwakenCase{"NoPointLeftBeforeTheGoldTest", 3, {1, 1, 1}, 0, AwakeningRule::Refusal::NoPoint, 0},
        AwakenCase{"EveryAbilityAtItsMaximum", 9, {2, 1, 3}, 1e9, AwakeningRule::Refusal::AllMaxed, 0},
        AwakenCase{"NoPriceRowForTheSum", 9, {2, 1, 2}, 1e9, AwakeningRule::Refusal::NoPrice, 0}),
    [](const ::testing::TestParamInfo<AwakenCase>& info) { return std::string(info.param.name); });

TEST(AwakeningRule, ThePickIsUniformOverTheAbilitiesThatCanRise) {
    DesignTables t = Fixture();
    int picks[3] = {0, 0, 0};
    // One generator serves the whole loop so that the draws differ, while the record is rebuilt
    // each time because an awakening changes its levels and gold.
    engine::Rng rng(11);
    for (int i = 0; i < 600; ++i) {
        UserRecord r = Record();
        r.awakening_Level = {0, 1, 0};  // ability 1 is at its maximum
        AwakeningRule::Awakened a = AwakeningRule::Awaken(r, t, rng);
        ASSERT_TRUE(a.ok());
        picks[a.ability] += 1;
    }
    EXPECT_EQ(picks[1], 0);
    // Two abilities share 600 picks, about 300 each. The bound of 240 lies almost five standard
    // deviations (about 12) below that, and the fixed seed keeps the outcome repeatable.
    EXPECT_GT(picks[0], 240);
    EXPECT_GT(picks[2], 240);
    // The same seed picks the same ability.
    UserRecord x = Record(), y = Record();
    engine::Rng a(5), b(5);
    EXPECT_EQ(AwakeningRule::Awaken(x, t, a).ability, AwakeningRule::Awaken(y, t, b).ability);
}

TEST(AwakeningRule, PricesPointsAndTheMaximumBonus) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // The level sums here are 0, 1 and 4; the price depends on the sum alone.
    const std::pair<std::vector<int>, int> prices[] = {{{0, 0, 0}, 300}, {{1, 0, 0}, 520}, {{1, 1, 2}, 1420}};
    for (const auto& [levels, price] : prices) {
        r.awakening_Level = levels;
        EXPECT_EQ(AwakeningRule::Price(r, t), price);
        EXPECT_EQ(AwakeningRule::Points(r), 5 - AwakeningRule::LevelSum(r));
    }
    r.awakening_Level = {2, 1, 3};
    EXPECT_EQ(AwakeningRule::Price(r, t), std::nullopt) << "no row for a sum of 6";
    EXPECT_TRUE(AwakeningRule::Candidates(r, t).empty());
    const AwakeningTableData& row = t.awakeningTable.dataArray[2];
    EXPECT_FALSE(AwakeningRule::IsMaxed(row, 2));
    EXPECT_TRUE(AwakeningRule::IsMaxed(row, 3));
    EXPECT_FLOAT_EQ(AwakeningRule::MaxBonusShown(row), 0.2f);
}

namespace {
struct ResetCase {
    const char* name;
    std::vector<int> levels;
    int gem;
    AwakeningRule::Refusal refusal;
    int refund;
    // Stands last with a default so that cases can leave it out and keep the usual first price.
    int firstPrice = 300;  // the price of the first awakening (price row 0)
};
void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}
class AwakeningReset : public ::testing::TestWithParam<ResetCase> {};
}  // namespace

TEST_P(AwakeningReset, PaysAHundredGemsAndRefundsEightyPercentOfTheCurrentLevels) {
    const ResetCase& c = GetParam();
    DesignTables t = Fixture();
    t.awakeningPriceTable.dataArray[0].goldpriceamount = c.firstPrice;
    UserRecord r = Record();
    r.awakening_Level = c.levels;
    r.gem = c.gem;
    r.gold = 50;
    r.totalGemSpent = 40;
    r.totalAwakeningCount = 9;
    // The quote is taken before the reset, which clears the levels it is computed from. It does
    // not look at the gems: OneGemShort is refused and still quotes 1280.
    EXPECT_EQ(AwakeningRule::ResetRefund(r, t), c.refund);
    AwakeningRule::Reset reset = AwakeningRule::ResetAll(r, t);
    EXPECT_EQ(reset.refusal, c.refusal);
    EXPECT_EQ(r.totalAwakeningCount, 9) << "the lifetime count never goes down";
    if (reset.ok()) {
        EXPECT_EQ(reset.refundGold, c.refund);
        EXPECT_EQ(r.gem, c.gem - 100);
        EXPECT_EQ(r.gold, 50 + c.refund);
        EXPECT_EQ(r.awakening_Level, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(r.totalGemSpent, 140);
        EXPECT_EQ(AwakeningRule::Price(r, t), c.firstPrice) << "the next price is row 0";
        EXPECT_EQ(AwakeningRule::Points(r), r.userLevel);
        EXPECT_EQ(reset.changed.Names(),
                  (std::vector<std::string>{"gem", "gold", "awakening_Level", "totalGemSpent"}));
    } else {
        EXPECT_EQ(r.gem, c.gem);
        EXPECT_EQ(r.gold, 50);
        EXPECT_EQ(r.awakening_Level, c.levels);
        EXPECT_EQ(r.totalGemSpent, 40);
    }
}

// The refund adds the price rows already paid for. {1, 0, 2} has a sum of 3, so rows 0 to 2 cost
// 300 + 520 + 780 = 1600, and 80 percent of that is 1280.
INSTANTIATE_TEST_SUITE_P(
    Cases, AwakeningReset,
    ::testing::Values(
        ResetCase{"ThreeLevels", {1, 0, 2}, 100, AwakeningRule::Refusal::None, 1280},  // 0.8 x 1600
        ResetCase{"NothingRaisedStillCosts", {0, 0, 0}, 150, AwakeningRule::Refusal::None, 0},
        ResetCase{"OneGemShort", {1, 0, 2}, 99, AwakeningRule::Refusal::NotEnoughGem, 1280},
        ResetCase{"RefundIsCutToAWholeNumber", {1, 0, 0}, 500, AwakeningRule::Refusal::None, 240},
        // 0.8 x 302 is 241.6: the refund is cut to 241, never rounded up to 242.
        ResetCase{"AFractionIsCutNotRounded", {1, 0, 0}, 500, AwakeningRule::Refusal::None, 241, 302}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST(AwakeningRule, TheRefundIsTakenFromTheRecordWhenTheResetIsCarriedOut) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.awakening_Level = {1, 0, 0};
    int shown = AwakeningRule::ResetRefund(r, t);
    // Another awakening after the popup opened raises what the levels cost.
    r.awakening_Level = {1, 0, 1};
    AwakeningRule::Reset reset = AwakeningRule::ResetAll(r, t);
    ASSERT_TRUE(reset.ok());
    EXPECT_EQ(shown, 240);
    // The levels now sum to 2, which cost 300 + 520 = 820, so 656 is paid instead of the 240
    // quoted earlier.
    EXPECT_EQ(reset.refundGold, static_cast<int>(0.8f * 820.f));
}
