/*
 * Checks the skill purchase, skill equip, skill upgrade and awakening rules against small
 * hand-built tables. Tests that need tables or a player record build them afresh from Fixture and
 * Record, then change just the fields their case is about, so no state passes from one test to the
 * next. Most rule calls take the record by reference and report a refusal plus the names of the
 * changed fields, and the tests compare both the report and the record. The parameterised tests
 * share one shape: on success the exact new values are checked, and on a refusal the record must
 * be as it was before the call.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "engine/util/Random.h"
#include "rules/AwakeningRule.h"
#include "rules/SkillRule.h"
#include "rules/SkillUpgradeRule.h"

namespace {

// Three skills of three levels; artifacts of every part in grades 2 and 3 (rows 0-3 grade 2, parts 0-3;
// rows 4-7 grade 3, parts 0-3; row 8 a second grade-2 weapon); three abilities and five price rows.
DesignTables Fixture() {
    DesignTables t;
    for (int price : {100, 150, 200}) {
        SkillTableData s;
        s.value0 = {12, 11, 10};
        s.value1 = {1, 2, 3};
        // The three prices differ, so a purchase of skill 1 that read a neighbouring row would not
        // come to 150.
        s.gemprice = price;
        t.skillTable.dataArray.push_back(s);
    }
    auto artifact = [](int part, int grade) {
        ArtifactTableData a;
        a.part = part;
        a.grade = grade;
        return a;
    };
    // The grade is the outer loop, which fixes the row numbers the tests use: row = (grade - 2) *
    // 4 + part, so row 5 is grade 3, part 1. Swapping the loops would break the expected lists
    // below.
    for (int grade : {2, 3})
        for (int part = 0; part < 4; ++part) t.artifactTable.dataArray.push_back(artifact(part, grade));
    // With rows 0 and 8 sharing part and grade, the tests can tell inventory order from table
    // order when both are candidates.
    t.artifactTable.dataArray.push_back(artifact(0, 2));
    // The values grow by 0.01 a level, one entry for each level up to maxcount; ability(2, ...)
    // gets 0.01 and 0.02. The bonus is stored as a factor, so 1.2 stands for 0.2 on top.
    auto ability = [](int maxcount, float bonus) {
        AwakeningTableData a;
        a.type = "Stats_Dodge";
        for (int i = 0; i < maxcount; ++i) a.value.push_back(0.01f * (i + 1));
        a.maxcount = maxcount;
        a.maxcountbonus = bonus;
        return a;
    };
    // The maxima add up to 6, while the price rows cover level sums 0 to 4. A sum of 5 therefore
    // has no price although an ability can still rise, which keeps the refusals NoPrice and
    // AllMaxed apart.
    t.awakeningTable.dataArray = {ability(2, 1.05f), ability(1, 1.1f), ability(3, 1.2f)};
    // The row number is the sum of the awakening levels before the purchase: the first awakening
    // costs 300 (row 0), and one made at levels {1, 1, 1} costs 1080 (row 3).
    for (int gold : {300, 520, 780, 1080, 1420}) {
        AwakeningPriceTableData p;
        p.goldpriceamount = gold;
        t.awakeningPriceTable.dataArray.push_back(p);
    }
    return t;
}

UserRecord Record() {
    UserRecord r;
    // Awakening points are the user level less the sum of the awakening levels, so this record
    // starts with five.
    r.userLevel = 5;
    r.gem = 1000;
    r.gold = 10000;
    // As the cases below use it, -1 is a locked skill, 0 an unlocked one not yet bought, and 1 or
    // more an owned one at that level.
    r.skill_Level = {-1, -1, -1};
    r.skill_BookList = {-1, -1, -1};
    // One entry for each row of the awakening table; both lists are indexed by the same ability
    // number.
    r.awakening_Level = {0, 0, 0};
    return r;
}

// A purchase case: the skill's level before, the gems, what must come of it.
struct PurchaseCase {
    const char* name;
    int level;
    int gem;
    // None selects the success checks in the test; another value selects the checks that nothing
    // changed.
    SkillRule::Refusal refusal;
};
// GoogleTest finds this overload through the parameter's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
    *os << c.name;
}
class SkillPurchase : public ::testing::TestWithParam<PurchaseCase> {};

}  // namespace

TEST_P(SkillPurchase, PaysTheGemPriceOnlyForAnUnlockedSkillNotYetBought) {
    const PurchaseCase& c = GetParam();
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.skill_Level[1] = c.level;
    r.gem = c.gem;
    // A starting value other than 0 shows up both an addition and a reset of this counter.
    r.totalGemSpent = 7;
    UserRecord before = r;
    SkillRule::Result result = SkillRule::Purchase(r, t, 1);
    EXPECT_EQ(result.refusal, c.refusal);
    if (c.refusal == SkillRule::Refusal::None) {
        // 150 is the price in row 1. In the case ExactlyThePrice the gems go from 150 to 0, so the
        // price test must accept equality.
        EXPECT_EQ(r.gem, c.gem - 150);
        EXPECT_EQ(r.skill_Level[1], 1);
        // The book entry goes from -1 to 0 together with the purchase.
        EXPECT_EQ(r.skill_BookList[1], 0);
        EXPECT_EQ(result.gemSpent, 150);
        // The comparison is of whole vectors, so the order of the names counts as well as their
        // presence.
        EXPECT_EQ(result.changedFields, (std::vector<std::string>{"gem", "skill_Level", "skill_BookList"}));
        EXPECT_EQ(r.totalGemSpent, 7) << "a purchase leaves the lifetime gems spent alone";
    } else {
        EXPECT_EQ(r.gem, before.gem);
        EXPECT_EQ(r.skill_Level, before.skill_Level);
        EXPECT_EQ(r.skill_BookList, before.skill_BookList);
        EXPECT_TRUE(result.changedFields.empty());
        EXPECT_EQ(result.gemSpent, 0);
    }
}

// The three NotForSale cases hold 1000 gems, far above the price, so the refusal can come just
// from the skill's level. The generator's names become part of the test names and must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillPurchase,
    ::testing::Values(PurchaseCase{"ExactlyThePrice", 0, 150, SkillRule::Refusal::None},
                      PurchaseCase{"OneGemShort", 0, 149, SkillRule::Refusal::NotEnoughGem},
                      PurchaseCase{"StillLocked", -1, 1000, SkillRule::Refusal::NotForSale},
                      PurchaseCase{"AlreadyBought", 1, 1000, SkillRule::Refusal::NotForSale},
                      PurchaseCase{"AlreadyUpgraded", 3, 1000, SkillRule::Refusal::NotForSale}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST(SkillRule, ASkillOutsideTheTableOrRecordIsRefused) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // 3 is the first index past both the table and the record's lists, -1 the first one before
    // them.
    for (int skill : {-1, 3, 99}) {
        EXPECT_EQ(SkillRule::Purchase(r, t, skill).refusal, SkillRule::Refusal::UnknownSkill) << skill;
        EXPECT_EQ(SkillRule::Equip(r, t, skill).refusal, SkillRule::Refusal::UnknownSkill) << skill;
    }
    EXPECT_EQ(r.gem, 1000);
    EXPECT_EQ(SkillRule::MaxLevel(t), 3);
    // An empty table must give 0 rather than read a first row that is not there.
    EXPECT_EQ(SkillRule::MaxLevel(DesignTables{}), 0);
}

TEST(SkillRule, EquipKeepsTheOrderOfEquippingAndAtMostTwo) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // All three are owned, so a refusal below comes from the slots and not from ownership.
    r.skill_Level = {1, 2, 3};
    EXPECT_TRUE(SkillRule::Equip(r, t, 2).ok());
    EXPECT_TRUE(SkillRule::Equip(r, t, 0).ok());
    EXPECT_EQ(r.skill_Use, (std::vector<int>{2, 0}));
    // A third is refused whole; an equipped one again is refused.
    EXPECT_EQ(SkillRule::Equip(r, t, 1).refusal, SkillRule::Refusal::FullSlots);
    EXPECT_EQ(SkillRule::RefusalTerm(SkillRule::Refusal::FullSlots), "warning_fullskillslot");
    // Both slots are taken here too, yet the expected answer is AlreadyEquipped, so the test for a
    // repeat has to come before the test for free slots.
    EXPECT_EQ(SkillRule::Equip(r, t, 2).refusal, SkillRule::Refusal::AlreadyEquipped);
    EXPECT_EQ(r.skill_Use, (std::vector<int>{2, 0}));
    // Unequipping the first and equipping the third keeps the order of equipping.
    SkillRule::Result off = SkillRule::Unequip(r, 2);
    EXPECT_TRUE(off.ok());
    EXPECT_EQ(off.changedFields, (std::vector<std::string>{"skill_Use"}));
    EXPECT_TRUE(SkillRule::Equip(r, t, 1).ok());
    // Skill 0 moved up when 2 left and skill 1 went to the end. Putting 1 into the freed first
    // place would give {1, 0}.
    EXPECT_EQ(r.skill_Use, (std::vector<int>{0, 1}));
    EXPECT_EQ(SkillRule::Unequip(r, 2).refusal, SkillRule::Refusal::NotEquipped);
    EXPECT_EQ(r.skill_Use, (std::vector<int>{0, 1}));
}

TEST(SkillRule, OnlyAnOwnedSkillCanBeEquipped) {
    DesignTables t = Fixture();
    // Locked and unlocked-but-unbought are refused alike; owning starts at level 1.
    for (int level : {-1, 0}) {
        UserRecord r = Record();
        r.skill_Level[0] = level;
        EXPECT_EQ(SkillRule::Equip(r, t, 0).refusal, SkillRule::Refusal::NotOwned) << level;
        EXPECT_TRUE(r.skill_Use.empty());
    }
}

TEST(SkillUpgradeRule, TheRequiredGradeFollowsTheLevelUpToSix) {
    // The grade is the level plus one, held at 6: level 5 gives 6, and level 9 gives 6 as well,
    // not 10.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 6}, {9, 6}};
    for (auto [level, grade] : cases) EXPECT_EQ(SkillUpgradeRule::RequiredGrade(level), grade) << level;
}

TEST(SkillUpgradeRule, CandidatesAreTheInventorysCopiesOfTheGradeByPartThenInventoryOrder) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.artifact_Inventory = {3, 8, 5, 0, 1, 8, 4};
    // Rows 5 and 4 drop out as grade 3. The rest are grouped by part and keep their inventory
    // order inside a part: 8, 0, 8 for part 0, then 1, then 3. Row 8 appears twice because the
    // inventory holds two copies.
    EXPECT_EQ(SkillUpgradeRule::Candidates(r, t, 2), (std::vector<int>{8, 0, 8, 1, 3}));
    EXPECT_EQ(SkillUpgradeRule::Candidates(r, t, 3), (std::vector<int>{4, 5}));
    // No artifact in the table has grade 6, so the result is empty whatever the inventory holds.
    EXPECT_TRUE(SkillUpgradeRule::Candidates(r, t, 6).empty());
    SkillUpgradeRule::Materials picked{};
    EXPECT_FALSE(SkillUpgradeRule::AutoMaterials(SkillUpgradeRule::Candidates(r, t, 3), t, picked))
        << "parts 2 and 3 have no grade-3 copy";
    // Row 2 was the one part missing in grade 2; with it the automatic pick can fill all four
    // places.
    r.artifact_Inventory.push_back(2);
    ASSERT_TRUE(SkillUpgradeRule::AutoMaterials(SkillUpgradeRule::Candidates(r, t, 2), t, picked));
    // Part 0 takes row 8 and not row 0, because 8 stands first in the inventory.
    EXPECT_EQ(picked, (SkillUpgradeRule::Materials{8, 1, 2, 3})) << "the first candidate of each part";
}

namespace {
struct UpgradeCase {
    const char* name;
    int level;
    std::vector<int> inventory;
    // Artifact rows, one place for each part in part order; -1 is a place left empty.
    SkillUpgradeRule::Materials materials;
    SkillUpgradeRule::Refusal refusal;
    // Read on success alone. After a refusal the test compares with inventory instead, so the
    // refused cases leave this empty.
    std::vector<int> inventoryAfter;
};
void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}
class SkillUpgrade : public ::testing::TestWithParam<UpgradeCase> {};
}  // namespace

// Upgrades skill 0 with the materials named by the case. Level and inventory have to change
// together or not at all, since a refusal found halfway through must not cost the player copies.
TEST_P(SkillUpgrade, SpendsOneCopyPerPartAndRaisesTheLevelOrChangesNothing) {
    const UpgradeCase& c = GetParam();
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.skill_Level[0] = c.level;
    r.artifact_Inventory = c.inventory;
    SkillUpgradeRule::Result result = SkillUpgradeRule::Upgrade(r, t, 0, c.materials);
    EXPECT_EQ(result.refusal, c.refusal);
    if (result.ok()) {
        EXPECT_EQ(r.skill_Level[0], c.level + 1);
        EXPECT_EQ(result.changedFields, (std::vector<std::string>{"artifact_Inventory", "skill_Level"}));
        // Compared in order, so the copies that stay must keep their places relative to one
        // another.
        EXPECT_EQ(r.artifact_Inventory, c.inventoryAfter);
    } else {
        EXPECT_EQ(r.skill_Level[0], c.level);
        EXPECT_EQ(r.artifact_Inventory, c.inventory);
        EXPECT_TRUE(result.changedFields.empty());
    }
}

// In DuplicatesLoseExactlyOne, {8, 8, 1, 2, 3, 8} pays one copy each of 8, 1, 2 and 3 and keeps
// {8, 8}; erasing by value would lose every 8. OneCopyForTwoPlaces needs copies to be counted,
// since row 0 is owned but just once. AtTheHighestLevel offers grade 3 where level 3 would ask for
// grade 4, yet expects MaxLevel, so the level is tested before the materials.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillUpgrade,
    ::testing::Values(
        UpgradeCase{
            "FourGradeTwoCopies", 1, {0, 8, 1, 2, 3}, {8, 1, 2, 3}, SkillUpgradeRule::Refusal::None, {0}},
        UpgradeCase{"DuplicatesLoseExactlyOne",
                    1,
                    {8, 8, 1, 2, 3, 8},
                    {8, 1, 2, 3},
                    SkillUpgradeRule::Refusal::None,
                    {8, 8}},
        UpgradeCase{
            "LevelTwoNeedsGradeThree", 2, {4, 5, 6, 7}, {4, 5, 6, 7}, SkillUpgradeRule::Refusal::None, {}},
        UpgradeCase{"AnEmptyPlace",
                    1,
                    {0, 1, 2, 3},
                    {0, 1, 2, -1},
                    SkillUpgradeRule::Refusal::NotEnoughMaterials,
                    {}},
        UpgradeCase{"AMaterialNoLongerOwned",
                    1,
                    {0, 1, 2},
                    {0, 1, 2, 3},
                    SkillUpgradeRule::Refusal::NotEnoughMaterials,
                    {}},
        UpgradeCase{"OneCopyForTwoPlaces",
                    1,
                    {0, 1, 2, 3},
                    {0, 0, 2, 3},
                    SkillUpgradeRule::Refusal::NotEnoughMaterials,
                    {}},
        UpgradeCase{"TheWrongGrade",
                    2,
                    {0, 1, 2, 3},
                    {0, 1, 2, 3},
                    SkillUpgradeRule::Refusal::NotEnoughMaterials,
                    {}},
        UpgradeCase{
            "AtTheHighestLevel", 3, {4, 5, 6, 7}, {4, 5, 6, 7}, SkillUpgradeRule::Refusal::MaxLevel, {}},
        UpgradeCase{"NotOwned", 0, {0, 1, 2, 3}, {0, 1, 2, 3}, SkillUpgradeRule::Refusal::NotOwned, {}}),
    [](const ::testing::TestParamInfo<UpgradeCase>& info) { return std::string(info.param.name); });

namespace {
struct AwakenCase {
    const char* name;
    int userLevel;
    std::vector<int> levels;
    double gold;
    AwakeningRule::Refusal refusal;
    // Checked on success; the refused cases carry 0 and do not read it.
    int price;
};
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
    // The seed decides which ability rises. The checks below index by the returned ability, so
    // they hold for whichever one is picked.
    engine::Rng rng(3);
    AwakeningRule::Awakened a = AwakeningRule::Awaken(r, t, rng);
    EXPECT_EQ(a.refusal, c.refusal);
    if (a.ok()) {
        EXPECT_EQ(r.gold, c.gold - c.price);
        EXPECT_EQ(a.price, c.price);
        EXPECT_EQ(r.awakening_Level[static_cast<size_t>(a.ability)],
                  c.levels[static_cast<size_t>(a.ability)] + 1);
        // The picked ability must have had room before the call. With {1, 1, 1}, ability 1 is
        // already at its maximum of 1, leaving 0 and 2.
        EXPECT_LT(c.levels[static_cast<size_t>(a.ability)],
                  t.awakeningTable.dataArray[static_cast<size_t>(a.ability)].maxcount);
        EXPECT_EQ(r.totalAwakeningCount, 12);
        EXPECT_EQ(a.changedFields,
                  (std::vector<std::string>{"gold", "awakening_Level", "totalAwakeningCount"}));
    } else {
        EXPECT_EQ(r.gold, c.gold);
        EXPECT_EQ(r.awakening_Level, c.levels);
        EXPECT_EQ(r.totalAwakeningCount, 11);
        EXPECT_TRUE(a.changedFields.empty());
    }
}

// The cases also fix the order of the tests. At user level 3 with sum 3 there are 0 points and 0
// gold, and NoPoint is expected, so points come before gold. {2, 1, 3} has sum 6, which has no
// price row either, and AllMaxed is expected, so the maxima come before the price. {2, 1, 2} has
// sum 5 and 9 - 5 = 4 points, and ability 2 can still rise, so just the price row is lacking.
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
    // One generator serves all rounds; making it inside the loop would repeat the first pick 600
    // times.
    engine::Rng rng(11);
    for (int i = 0; i < 600; ++i) {
        // A new record each round, because an awakening raises a level and spends gold, which
        // would change the candidates of the next round.
        UserRecord r = Record();
        r.awakening_Level = {0, 1, 0};  // ability 1 is at its maximum
        AwakeningRule::Awakened a = AwakeningRule::Awaken(r, t, rng);
        // ASSERT stops the test here, so a refused result is not used as an index into picks.
        ASSERT_TRUE(a.ok());
        picks[a.ability] += 1;
    }
    EXPECT_EQ(picks[1], 0);
    // Two abilities share 600 picks, about 300 each with a standard deviation near 12. A floor of
    // 240 is some five deviations away, and both floors together also keep each count below 360.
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
    // The sums are 0, 1 and 4, which read price rows 0, 1 and 4; the last is the end of the table.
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
    // The stored factor 1.2 is shown as the 0.2 above 1. Float arithmetic need not land exactly on
    // 0.2f, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(AwakeningRule::MaxBonusShown(row), 0.2f);
}

namespace {
struct ResetCase {
    const char* name;
    std::vector<int> levels;
    int gem;
    AwakeningRule::Refusal refusal;
    // Checked through ResetRefund for refused cases too, since the amount can be worked out
    // without the gems to pay for the reset.
    int refund;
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
    // Must come before the refund is worked out; all cases but one put back the 300 that Fixture
    // set.
    t.awakeningPriceTable.dataArray[0].goldpriceamount = c.firstPrice;
    UserRecord r = Record();
    r.awakening_Level = c.levels;
    r.gem = c.gem;
    r.gold = 50;
    r.totalGemSpent = 40;
    r.totalAwakeningCount = 9;
    // Asked before ResetAll, which sets the levels to 0 and with them the refund.
    EXPECT_EQ(AwakeningRule::ResetRefund(r, t), c.refund);
    AwakeningRule::Reset reset = AwakeningRule::ResetAll(r, t);
    EXPECT_EQ(reset.refusal, c.refusal);
    EXPECT_EQ(r.totalAwakeningCount, 9) << "the lifetime count never goes down";
    if (reset.ok()) {
        EXPECT_EQ(reset.refundGold, c.refund);
        EXPECT_EQ(r.gem, c.gem - 100);
        EXPECT_EQ(r.gold, 50 + c.refund);
        EXPECT_EQ(r.awakening_Level, (std::vector<int>{0, 0, 0}));
        // 40 + 100: a reset counts towards the lifetime gems spent, unlike a skill purchase.
        EXPECT_EQ(r.totalGemSpent, 140);
        EXPECT_EQ(AwakeningRule::Price(r, t), c.firstPrice) << "the next price is row 0";
        EXPECT_EQ(AwakeningRule::Points(r), r.userLevel);
        EXPECT_EQ(reset.changedFields,
                  (std::vector<std::string>{"gem", "gold", "awakening_Level", "totalGemSpent"}));
    } else {
        EXPECT_EQ(r.gem, c.gem);
        EXPECT_EQ(r.gold, 50);
        EXPECT_EQ(r.awakening_Level, c.levels);
        EXPECT_EQ(r.totalGemSpent, 40);
    }
}

// The refund follows the sum of the levels and not which ability holds them: {1, 0, 2} has sum 3
// and cost 300 + 520 + 780 = 1600. With nothing raised the refund is 0, but the 100 gems are still
// paid, leaving 50 of 150.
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
    // Level sum 1 cost 300, of which 80 percent is 240.
    int shown = AwakeningRule::ResetRefund(r, t);
    // Another awakening after the popup opened raises what the levels cost.
    r.awakening_Level = {1, 0, 1};
    AwakeningRule::Reset reset = AwakeningRule::ResetAll(r, t);
    ASSERT_TRUE(reset.ok());
    EXPECT_EQ(shown, 240);
    // The levels now cost 300 + 520 = 820, so 656 is paid. Paying the amount shown earlier would
    // give 240.
    EXPECT_EQ(reset.refundGold, static_cast<int>(0.8f * 820.f));
}
