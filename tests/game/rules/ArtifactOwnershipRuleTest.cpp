/*
 * Checks how artifact copies move between the inventory and the four equipped parts, and what each
 * move does to attack damage and to the book. Records hold table row numbers, with -1 for an empty
 * part. Equip takes a copy out of the inventory and returns the displaced one to its end, Unequip
 * appends the equipped copy, and GrantCopy adds a new one and registers its kind. A refused move
 * must leave inventory and parts as they were.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/ArtifactOwnershipRule.h"
#include "rules/PlayerStats.h"
#include "tests/game/rules/ArtifactRulesFixture.h"

using namespace artifactrules;

namespace {

// Copies the record into the base part of a fresh UserData, because Compute works on that type. A
// failed Compute marks the test as failed but does not stop it, and the damage is still returned.
float Power(const UserRecord& record, const DesignTables& t) {
    UserData user;
    static_cast<UserRecord&>(user) = record;
    PlayerStats stats;
    EXPECT_TRUE(stats.Compute(user, t));
    return stats.calAttackDamage;
}

struct EquipCase {
    const char* name;
    std::vector<int> inventory, use;
    int artifact;
    bool equip;  // else unequip
    bool accepted;
    // Read only for accepted cases; refused ones are compared with the record before the call.
    std::vector<int> inventoryAfter, useAfter;
};
void PrintTo(const EquipCase& c, std::ostream* os) {
    *os << c.name;
}

class ArtifactEquip : public ::testing::TestWithParam<EquipCase> {};

TEST_P(ArtifactEquip, MovesOneCopyOrRefusesWhole) {
    const EquipCase& c = GetParam();
    DesignTables t = Fixture();
    UserRecord r = Record(c.inventory, c.use);
    UserRecord before = r;
    auto changed = c.equip ? ArtifactOwnershipRule::Equip(r, t, c.artifact)
                           : ArtifactOwnershipRule::Unequip(r, t, c.artifact);
    // Fatal on a mismatch, since the checks below depend on which way the call went.
    ASSERT_EQ(changed.ok(), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);
        EXPECT_EQ(r.artifact_Use, before.artifact_Use);
        return;
    }
    // The order of the names is part of the check, because vectors compare element by element.
    EXPECT_EQ(changed.changed.Names(), (Fields{"artifact_Use", "artifact_Inventory"}));
    EXPECT_EQ(r.artifact_Inventory, c.inventoryAfter);
    EXPECT_EQ(r.artifact_Use, c.useAfter);
}

// In the occupied case W2 leaves {W2, A1, W3} and the displaced W1 joins the end, giving {A1, W3,
// W1}. With three copies of W2 the one at index 1 leaves and the other two keep their places.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtifactEquip,
    ::testing::Values(
        EquipCase{"IntoAnEmptyPartTheInventoryShrinks",
                  {W2, A1},
                  {-1, -1, -1, -1},
                  W2,
                  true,
                  true,
                  {A1},
                  {W2, -1, -1, -1}},
        EquipCase{"ArmorGoesToPartOne", {W2, A4}, {-1, -1, -1, -1}, A4, true, true, {W2}, {-1, A4, -1, -1}},
        EquipCase{"IntoAnOccupiedPartTheOldCopyJoinsTheEnd",
                  {W2, A1, W3},
                  {W1, -1, -1, -1},
                  W2,
                  true,
                  true,
                  {A1, W3, W1},
                  {W2, -1, -1, -1}},
        EquipCase{"OfThreeCopiesOnlyTheFirstLeaves",
                  {A1, W2, W1, W2, W2},
                  {-1, -1, -1, -1},
                  W2,
                  true,
                  true,
                  {A1, W1, W2, W2},
                  {W2, -1, -1, -1}},
        EquipCase{"ACopyNoLongerInTheInventoryIsRefused", {A1}, {W1, -1, -1, -1}, W2, true, false, {}, {}},
        EquipCase{
            "TheEquippedCopyAloneCannotBeEquippedAgain", {A1}, {W2, -1, -1, -1}, W2, true, false, {}, {}},
        EquipCase{"ARowOutsideTheTableIsRefused", {99}, {-1, -1, -1, -1}, 99, true, false, {}, {}},
        EquipCase{"UnequipAppendsAtTheEnd",
                  {A1, W3},
                  {W2, -1, -1, -1},
                  W2,
                  false,
                  true,
                  {A1, W3, W2},
                  {-1, -1, -1, -1}},
        EquipCase{"UnequipOfACopyNotEquippedIsRefused", {W2}, {W1, -1, -1, -1}, W2, false, false, {}, {}},
        EquipCase{"UnequipOfAnEmptyPartIsRefused", {}, {-1, -1, -1, -1}, W1, false, false, {}, {}}),
    [](const ::testing::TestParamInfo<EquipCase>& info) { return std::string(info.param.name); });

// Taking an artifact off must work with 200 copies already held, so the inventory may grow to 201.
TEST(ArtifactOwnership, UnequippingWithAFullInventoryPassesTheLimit) {
    DesignTables t = Fixture();
    UserRecord r = Record(std::vector<int>(200, A1), {W1, -1, -1, -1});
    ASSERT_TRUE(ArtifactOwnershipRule::Unequip(r, t, W1));
    EXPECT_EQ(r.artifact_Inventory.size(), 201u);
}

// The base of 100 is multiplied by 1 + 0.1 per weapon grade: 120 with W2, 130 with W3. Equipping
// W3 sends W2 back to the inventory, so the bonuses replace each other and do not add up.
TEST(ArtifactOwnership, PowerFollowsEveryEquipAndUnequip) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, W3});
    EXPECT_FLOAT_EQ(Power(r, t), 100);
    ASSERT_TRUE(ArtifactOwnershipRule::Equip(r, t, W2));
    EXPECT_FLOAT_EQ(Power(r, t), 120);
    ASSERT_TRUE(ArtifactOwnershipRule::Equip(r, t, W3));
    EXPECT_FLOAT_EQ(Power(r, t), 130);
    ASSERT_TRUE(ArtifactOwnershipRule::Unequip(r, t, W3));
    EXPECT_FLOAT_EQ(Power(r, t), 100);
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{W2, W3}));
}

TEST(ArtifactOwnership, GrantRaisesANewKindOnceAndKeepsARegisteredOne) {
    DesignTables t = Fixture();
    UserRecord r = Record({});
    // A1 starts as registered with the value 1, which a later grant must not set back to 0.
    r.artifact_BookList[A1] = 1;
    auto first = ArtifactOwnershipRule::GrantCopy(r, t, W2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first.wasNew);
    EXPECT_EQ(first.changed.Names(), (Fields{"artifact_Inventory", "artifact_BookList"}));
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, W2).wasNew);
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, A1).wasNew);
    EXPECT_EQ(r.artifact_BookList[W2], 0);
    EXPECT_EQ(r.artifact_BookList[A1], 1);
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{W2, W2, A1}));
    // The table has rows 0 to 11, so 12 is the first row outside it, and nothing is added.
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, 12));
    EXPECT_EQ(r.artifact_Inventory.size(), 3u);
}

TEST(ArtifactOwnership, ListOrderIsGradeDownThenPartWithTiesInAcquisitionOrder) {
    DesignTables t = Fixture();
    // grade 3 weapon, grade 5 armor, grade 3 armor, grade 5 weapon, another grade 3 weapon
    std::vector<int> inv = {Weapon(3), Armor(5), Armor(3), Weapon(5), Weapon(3)};
    // Both grade 3 weapons come before the grade 3 armor because part decides within a grade.
    EXPECT_EQ(ArtifactOwnershipRule::ListOrder(inv, t),
              (std::vector<int>{Weapon(5), Armor(5), Weapon(3), Weapon(3), Armor(3)}));
}

TEST(ArtifactOwnership, ACopyImprovesAnEmptyOrLowerPartOnly) {
    DesignTables t = Fixture();
    UserRecord r = Record({}, {W2, -1, -1, -1});
    EXPECT_FALSE(ArtifactOwnershipRule::Improves(r, t, W2)) << "same grade";
    EXPECT_FALSE(ArtifactOwnershipRule::Improves(r, t, W1));
    EXPECT_TRUE(ArtifactOwnershipRule::Improves(r, t, W3));
    // Part 1 is empty, so even a grade 1 armor improves it, though the equipped weapon is of grade
    // 2.
    EXPECT_TRUE(ArtifactOwnershipRule::Improves(r, t, A1)) << "empty part";
}

}  // namespace
