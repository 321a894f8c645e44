/*
 * Checks that buying, equipping and unequipping skills either succeed or refuse with a named
 * reason. The rules edit the record in place, so a test reads the record as well as the returned
 * refusal and changed fields. Purchases run as a parameterised suite: a PurchaseCase row goes
 * through one body, which branches on the expected refusal. The equipping test is one sequence,
 * where each call depends on the slots left by the calls before it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/UserRecord.h"
#include "rules/SkillRule.h"
#include "tests/game/rules/ProgressionRulesFixture.h"

using namespace progressionrules;

namespace {

// A purchase case: the skill's level before, the gems, what must come of it.
struct PurchaseCase {
    // Also becomes the test's name suffix, so gtest needs it unique and made of letters and
    // digits.
    const char* name;
    // -1 is still locked, 0 is unlocked but not bought, and 1 or more is owned.
    int level;
    int gem;
    SkillRule::Refusal refusal;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of PurchaseCase;
// without it a failure would print the struct's raw bytes.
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
    r.totalGemSpent = 7;
    // Copied after the case's values are set, so a refusal is compared with exactly what Purchase
    // received.
    UserRecord before = r;
    SkillRule::Result result = SkillRule::Purchase(r, t, 1);
    EXPECT_EQ(result.refusal, c.refusal);
    if (c.refusal == SkillRule::Refusal::None) {
        EXPECT_EQ(r.gem, c.gem - 150);
        EXPECT_EQ(r.skill_Level[1], 1);
        EXPECT_EQ(r.skill_BookList[1], 0);
        EXPECT_EQ(result.gemSpent, 150);
        // The vectors compare in order, so the order in which fields are reported counts too.
        EXPECT_EQ(result.changed.Names(), (std::vector<std::string>{"gem", "skill_Level", "skill_BookList"}));
        EXPECT_EQ(r.totalGemSpent, 7) << "a purchase leaves the lifetime gems spent alone";
    } else {
        EXPECT_EQ(r.gem, before.gem);
        EXPECT_EQ(r.skill_Level, before.skill_Level);
        EXPECT_EQ(r.skill_BookList, before.skill_BookList);
        EXPECT_TRUE(result.changed.empty());
        EXPECT_EQ(result.gemSpent, 0);
    }
}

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
    // Skills 1 and 2 are accepted in other tests, which makes 3 the first index past the end.
    for (int skill : {-1, 3, 99}) {
        EXPECT_EQ(SkillRule::Purchase(r, t, skill).refusal, SkillRule::Refusal::UnknownSkill) << skill;
        EXPECT_EQ(SkillRule::Equip(r, t, skill).refusal, SkillRule::Refusal::UnknownSkill) << skill;
    }
    EXPECT_EQ(r.gem, 1000);
    EXPECT_EQ(SkillRule::MaxLevel(t), 3);
    EXPECT_EQ(SkillRule::MaxLevel(DesignTables{}), 0);
}

TEST(SkillRule, EquipKeepsTheOrderOfEquippingAndAtMostTwo) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // All three are owned, so no refusal below can come from ownership.
    r.skill_Level = {1, 2, 3};
    EXPECT_TRUE(SkillRule::Equip(r, t, 2).ok());
    EXPECT_TRUE(SkillRule::Equip(r, t, 0).ok());
    EXPECT_EQ(r.skill_Use, (std::vector<int>{2, 0}));
    // A third is refused whole; an equipped one again is refused.
    EXPECT_EQ(SkillRule::Equip(r, t, 1).refusal, SkillRule::Refusal::FullSlots);
    EXPECT_EQ(SkillRule::RefusalTerm(SkillRule::Refusal::FullSlots), "warning_fullskillslot");
    // Both slots are full here too, so this answer shows that the check for an equipped skill wins
    // over the one for full slots.
    EXPECT_EQ(SkillRule::Equip(r, t, 2).refusal, SkillRule::Refusal::AlreadyEquipped);
    EXPECT_EQ(r.skill_Use, (std::vector<int>{2, 0}));
    // Unequipping the first and equipping the third keeps the order of equipping.
    SkillRule::Result off = SkillRule::Unequip(r, 2);
    EXPECT_TRUE(off.ok());
    EXPECT_EQ(off.changed.Names(), (std::vector<std::string>{"skill_Use"}));
    EXPECT_TRUE(SkillRule::Equip(r, t, 1).ok());
    // {2, 0} loses 2 and becomes {0}, then 1 is appended.
    EXPECT_EQ(r.skill_Use, (std::vector<int>{0, 1}));
    EXPECT_EQ(SkillRule::Unequip(r, 2).refusal, SkillRule::Refusal::NotEquipped);
    EXPECT_EQ(r.skill_Use, (std::vector<int>{0, 1}));
}

TEST(SkillRule, OnlyAnOwnedSkillCanBeEquipped) {
    DesignTables t = Fixture();
    // Locked and unlocked-but-unbought skills get the same refusal; each pass takes a fresh
    // record.
    for (int level : {-1, 0}) {
        UserRecord r = Record();
        r.skill_Level[0] = level;
        EXPECT_EQ(SkillRule::Equip(r, t, 0).refusal, SkillRule::Refusal::NotOwned) << level;
        EXPECT_TRUE(r.skill_Use.empty());
    }
}
