/*
 * Checks the life of artifacts in a player's record: gaining, equipping, listing and merging
 * copies. The tests build a small table and a record of row numbers, call a rule and compare the
 * inventory, the equipped parts, the book and the counters with what they must become. For merges
 * a selection is opened from the inventory, filled by hand or by Auto and handed to Merge, with
 * the random draws scripted. Refusals come back as empty optionals and must leave the inventory as
 * it was.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/ArtifactMergeRule.h"
#include "rules/ArtifactOwnershipRule.h"
#include "rules/PlayerStats.h"

namespace {

using Fields = std::vector<std::string>;

// Two kinds per grade and part would be 48 rows; these tests need fewer: per grade 1 ... 6 one weapon
// (part 0) and one armor (part 1), row 2(g-1) the weapon and 2(g-1)+1 the armor, each weapon adding 0.1 g
// to the damage multiplier. One character and level, one row per book level.
DesignTables Fixture() {
    DesignTables t;
    for (int g = 1; g <= 6; ++g)
        for (int part = 0; part < 2; ++part) {
            ArtifactTableData a;
            // The index equals the position in the array, so a row number can serve as either. The
            // loops add weapon, then armor, for each grade, 12 rows in all.
            a.index = int(t.artifactTable.dataArray.size());
            a.grade = g;
            a.part = part;
            a.type = part == 0 ? "Stats_DamageMultiplier" : "Stats_MapHp";
            // A grade 2 weapon adds 0.2 to the multiplier and a grade 2 armor has the value 20.
            // Armors carry another stat, so they leave the attack damage that Power reads alone.
            a.value = {part == 0 ? 0.1f * g : 10.f * g};
            a.subtype = "none";
            a.subvalue = {0};
            t.artifactTable.dataArray.push_back(a);
        }
    CharacterTableData c;
    // A round base, so that a weapon's bonus can be read straight off the result: 100 becomes 120
    // with a grade 2 weapon.
    c.attackdamage = 100;
    c.hp = 50;
    t.characterTable.dataArray = {c};
    CharacterLevelTableData l;
    l.attackdamagegrowthvalue = 1;
    t.characterLevelTable.dataArray = {l};
    // Each book level table gets a single row, matching the book levels of 1 that Record sets.
    t.artifactBookLevelTable.dataArray = {ArtifactBookLevelTableData{}};
    t.artifactBookLevelTable.dataArray[0].buffamount = 1;
    t.skillBookLevelTable.dataArray = {SkillBookLevelTableData{}};
    t.skillBookLevelTable.dataArray[0].buffamount = 1;
    t.tipBookLevelTable.dataArray = {TipBookLevelTableData{}};
    t.tipBookLevelTable.dataArray[0].buffamount = 1;
    return t;
}
// Grade 1 gives row 0, grade 2 row 2, grade 6 row 10. The grade is not checked, and 7 would give
// 12, outside the table.
int Weapon(int grade) {
    return 2 * (grade - 1);
}
// The armor follows the weapon of its grade: grade 1 gives row 1, grade 6 gives row 11, the last
// one.
int Armor(int grade) {
    return 2 * (grade - 1) + 1;
}

// By default all four parts are empty. The book gets 12 entries, one per row of Fixture, each -1
// for a kind not yet obtained.
UserRecord Record(std::vector<int> inventory, std::vector<int> use = {-1, -1, -1, -1}) {
    UserRecord r;
    r.artifact_Inventory = std::move(inventory);
    r.artifact_Use = std::move(use);
    r.artifact_BookList.assign(12, -1);
    r.characterLevel = r.artifactBookLevel = r.skillBookLevel = r.tipBookLevel = 1;
    return r;
}

float Power(const UserRecord& record, const DesignTables& t) {
    UserData user;
    // The assignment fills only the base part of UserData with the record; the rest keeps its
    // default values.
    static_cast<UserRecord&>(user) = record;
    PlayerStats stats;
    // Reports a failed computation without ending the test, as a fatal assertion cannot be used in
    // a function that returns a value.
    EXPECT_TRUE(stats.Compute(user, t));
    return stats.calAttackDamage;
}

// One move and its outcome. The vectors after the move count only when accepted is true, which is
// why refused cases leave them empty.
struct EquipCase {
    const char* name;
    std::vector<int> inventory, use;
    int artifact;
    bool equip;  // else unequip
    bool accepted;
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
    // A full copy taken before the call, so that a refusal which has already changed one of the
    // two lists is noticed.
    UserRecord before = r;
    auto changed = c.equip ? ArtifactOwnershipRule::Equip(r, t, c.artifact)
                           : ArtifactOwnershipRule::Unequip(r, t, c.artifact);
    // Stops the test on a mismatch, so the dereference further down is not reached with an empty
    // optional.
    ASSERT_EQ(changed.has_value(), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);
        EXPECT_EQ(r.artifact_Use, before.artifact_Use);
        return;
    }
    // The names must come in this order, parts before inventory.
    EXPECT_EQ(*changed, (Fields{"artifact_Use", "artifact_Inventory"}));
    EXPECT_EQ(r.artifact_Inventory, c.inventoryAfter);
    EXPECT_EQ(r.artifact_Use, c.useAfter);
}

// As row numbers: W1 is 0, W2 is 2, W3 is 4, A1 is 1 and A4 is 7.
const int W1 = Weapon(1), W2 = Weapon(2), W3 = Weapon(3), A1 = Armor(1), A4 = Armor(4);

// The refusals cover a copy absent from the inventory, one that is only equipped, a row outside
// the table, and taking off a copy that is not worn. Where W2 replaces W1, {W2, A1, W3} first
// loses W2 and then gains W1 at the end. Of several equal copies the first one leaves, which keeps
// the order of the rest.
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

// Unequip does not refuse at 200 copies; otherwise a player with a full inventory could not take
// an artifact off.
TEST(ArtifactOwnership, UnequippingWithAFullInventoryPassesTheLimit) {
    DesignTables t = Fixture();
    UserRecord r = Record(std::vector<int>(200, A1), {W1, -1, -1, -1});
    ASSERT_TRUE(ArtifactOwnershipRule::Unequip(r, t, W1));
    EXPECT_EQ(r.artifact_Inventory.size(), 201u);
}

TEST(ArtifactOwnership, PowerFollowsEveryEquipAndUnequip) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, W3});
    EXPECT_FLOAT_EQ(Power(r, t), 100);
    ASSERT_TRUE(ArtifactOwnershipRule::Equip(r, t, W2));
    EXPECT_FLOAT_EQ(Power(r, t), 120);
    // W2 is displaced into the inventory by W3, so the damage is 100 * 1.3 = 130 and not the sum
    // of both bonuses.
    ASSERT_TRUE(ArtifactOwnershipRule::Equip(r, t, W3));
    EXPECT_FLOAT_EQ(Power(r, t), 130);
    ASSERT_TRUE(ArtifactOwnershipRule::Unequip(r, t, W3));
    EXPECT_FLOAT_EQ(Power(r, t), 100);
    // W2 came back when W3 was equipped and W3 when it was taken off, so the list ends in its
    // starting order.
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{W2, W3}));
}

TEST(ArtifactOwnership, GrantRaisesANewKindOnceAndKeepsARegisteredOne) {
    DesignTables t = Fixture();
    UserRecord r = Record({});
    // Marks A1 as registered and past the value 0 that a first grant writes, so an overwrite would
    // show.
    r.artifact_BookList[A1] = 1;
    auto first = ArtifactOwnershipRule::GrantCopy(r, t, W2);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->wasNew);
    EXPECT_EQ(first->fields, (Fields{"artifact_Inventory", "artifact_BookList"}));
    // The first grant moved the book entry of W2 from -1 to 0, so the second adds a copy but is no
    // longer new.
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, W2)->wasNew);
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, A1)->wasNew);
    EXPECT_EQ(r.artifact_BookList[W2], 0);
    EXPECT_EQ(r.artifact_BookList[A1], 1);
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{W2, W2, A1}));
    // Row 12 lies just past the last row, 11. The grant is refused and the inventory keeps its
    // three copies.
    EXPECT_FALSE(ArtifactOwnershipRule::GrantCopy(r, t, 12));
    EXPECT_EQ(r.artifact_Inventory.size(), 3u);
}

TEST(ArtifactOwnership, ListOrderIsGradeDownThenPartWithTiesInAcquisitionOrder) {
    DesignTables t = Fixture();
    // grade 3 weapon, grade 5 armor, grade 3 armor, grade 5 weapon, another grade 3 weapon
    std::vector<int> inv = {Weapon(3), Armor(5), Armor(3), Weapon(5), Weapon(3)};
    // Grade goes first, from high to low, then part from low to high: weapon before armor within
    // grade 5, and again within grade 3. Equal row numbers cannot show which of the two weapons
    // came first.
    EXPECT_EQ(ArtifactOwnershipRule::ListOrder(inv, t),
              (std::vector<int>{Weapon(5), Armor(5), Weapon(3), Weapon(3), Armor(3)}));
}

TEST(ArtifactOwnership, ACopyImprovesAnEmptyOrLowerPartOnly) {
    DesignTables t = Fixture();
    UserRecord r = Record({}, {W2, -1, -1, -1});
    EXPECT_FALSE(ArtifactOwnershipRule::Improves(r, t, W2)) << "same grade";
    EXPECT_FALSE(ArtifactOwnershipRule::Improves(r, t, W1));
    EXPECT_TRUE(ArtifactOwnershipRule::Improves(r, t, W3));
    // Each part is judged alone: the grade 2 weapon in part 0 does not count against an armor for
    // part 1.
    EXPECT_TRUE(ArtifactOwnershipRule::Improves(r, t, A1)) << "empty part";
}

// Gives the scripted draws in order: floats for x, integers for k.
struct ScriptedRng {
    std::deque<float> floats;
    std::deque<int> ints;
    // Records the bounds the rule asked for, which the scripted values alone would not reveal.
    std::vector<std::pair<int, int>> intRanges;
    // The bounds are ignored and the next scripted value is returned. An empty queue must not be
    // reached, because front on an empty deque is undefined.
    float Range(float, float) {
        float v = floats.front();
        floats.pop_front();
        return v;
    }
    // Chosen over the float version when the rule passes integers. It notes the bounds before
    // handing out the next value.
    int Range(int a, int b) {
        intRanges.push_back({a, b});
        int v = ints.front();
        ints.pop_front();
        return v;
    }
};

// x decides whether the grade rises and k which kind of the resulting grade is taken; the last two
// fields are the expected result.
struct RollCase {
    const char* name;
    int grade;
    float x;
    int k;
    int resultGrade, artifact;
};
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}
class MergeRoll : public ::testing::TestWithParam<RollCase> {};

// The comparison includes the setting itself: 0.5 raises and 0.49 does not. The grade is settled
// before the kind, so k counts among the rows of the new grade.
TEST_P(MergeRoll, RaisesWhenTheDrawReachesTheSettingAndPicksTheKthKind) {
    const RollCase& c = GetParam();
    DesignTables t = Fixture();
    // The braces fill the queues in the order floats, integers, recorded bounds; the last starts
    // empty.
    ScriptedRng rng{{c.x}, {c.k}, {}};
    auto roll = ArtifactMergeRule::RollResult(t, c.grade, 0.5f, rng);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->grade, c.resultGrade);
    EXPECT_EQ(roll->artifact, c.artifact);
    // One integer draw per roll. A second one would shift the scripted values for what follows.
    ASSERT_EQ(rng.intRanges.size(), 1u);
    EXPECT_EQ(rng.intRanges[0], (std::pair<int, int>{0, 2})) << "k is drawn among the two kinds of the grade";
}

// GradeFiveRaisesToSix ends at the highest grade of the table: 0.9 lifts 5 to 6, whose rows are 10
// and 11, and k = 1 gives 11, Armor(6).
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRoll,
    ::testing::Values(RollCase{"BelowTheSettingKeepsTheGrade", 2, 0.49f, 0, 2, Weapon(2)},
                      RollCase{"AtTheSettingRaises", 2, 0.5f, 1, 3, Armor(3)},
                      RollCase{"ZeroKeeps", 1, 0.f, 1, 1, Armor(1)},
                      RollCase{"OneRaises", 1, 1.f, 0, 2, Weapon(2)},
                      RollCase{"GradeFiveRaisesToSix", 5, 0.9f, 1, 6, Armor(6)}),
    [](const ::testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

TEST(MergeRoll, AGradeWithoutKindsIsNoResultNotRowZero) {
    DesignTables t = Fixture();
    ScriptedRng rng{{0.9f}, {0}, {}};
    // The raise from 6 leads to a grade with no rows. An empty result keeps this apart from row 0,
    // which is a real weapon.
    EXPECT_FALSE(ArtifactMergeRule::RollResult(t, 6, 0.5f, rng)) << "grade 7 has no kind";
}

TEST(MergeSelection, CandidatesAutoSelectionAndTheFifthMaterial) {
    DesignTables t = Fixture();
    // grade 2: armor, weapon, weapon, armor, weapon; one grade 1 copy among them.
    std::vector<int> inv = {Armor(2), Weapon(2), W1, Weapon(2), Armor(2), Weapon(2)};
    // Five copies of grade 2 become candidates, sorted by part, and W1 is left out.
    auto s = ArtifactMergeRule::Open(inv, t, 2);
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2), Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    EXPECT_TRUE(s.materials.empty());

    // A removed material goes to the end; auto then re-adds the chosen ones at the end first.
    EXPECT_EQ(ArtifactMergeRule::Add(s, Armor(2)), "");
    EXPECT_EQ(ArtifactMergeRule::Add(s, Weapon(2)), "");
    EXPECT_TRUE(ArtifactMergeRule::Remove(s, Armor(2)));
    // Adding took one armor and one weapon, leaving two weapons and one armor; the armor given
    // back lands at the end.
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    // The chosen weapon goes back behind the two armors before the first four are taken, so the
    // result does not depend on what was picked by hand.
    EXPECT_EQ(ArtifactMergeRule::Auto(s), "");
    EXPECT_EQ(s.materials, (std::vector<int>{Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2)}));

    // A fifth material is refused and nothing moves.
    EXPECT_EQ(ArtifactMergeRule::Add(s, Weapon(2)), "warning_exceedamaterials");
    EXPECT_EQ(s.materials.size(), 4u);
    EXPECT_EQ(s.candidates.size(), 1u);
    // A copy that is not a candidate does not become a material.
    EXPECT_TRUE(ArtifactMergeRule::Remove(s, Armor(2)));
    // No Weapon(5) is among the candidates, so the materials stay at the three left after Remove.
    EXPECT_EQ(ArtifactMergeRule::Add(s, Weapon(5)), "");
    EXPECT_EQ(s.materials.size(), 3u);

    // Fewer than four candidates: refused, the materials back among the candidates.
    auto few = ArtifactMergeRule::Open({W1, W1, A1, W2}, t, 1);
    ArtifactMergeRule::Add(few, W1);
    EXPECT_EQ(ArtifactMergeRule::Auto(few), "warning_notenoughmaterials");
    EXPECT_TRUE(few.materials.empty());
    EXPECT_EQ(few.candidates.size(), 3u);
}

TEST(MergeSelection, GradeDotsNeedFourCopiesAndIgnoreEquipped) {
    DesignTables t = Fixture();
    // Grades 1 to 5 map to entries 0 to 4. W2, two more armors and a weapon make four of grade 2;
    // weapon and armor copies count together. Grade 6 is full too but has no entry.
    auto dots = ArtifactMergeRule::GradeDots(
        {W2, A1, Armor(2), Weapon(2), Armor(2), W3, W3, W3, Weapon(6), Weapon(6), Weapon(6), Weapon(6)}, t);
    EXPECT_EQ(dots, (std::array<bool, 5>{false, true, false, false, false}));
}

TEST(ArtifactMerge, FourCopiesMakeOneAndTheBookAndCountersFollow) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, Weapon(2), A1, Weapon(2), Weapon(2)});
    r.totalArtifactGetCount = 7;
    r.artifact_BookList[Armor(3)] = -1;
    // The selection is built from the current inventory. The four grade 2 weapons become its
    // materials, and A1 is not a candidate.
    auto s = ArtifactMergeRule::Open(r.artifact_Inventory, t, 2);
    ASSERT_EQ(ArtifactMergeRule::Auto(s), "");
    // A draw of 0.7 against the setting 0.5 raises grade 2 to 3, and k = 1 takes the second kind,
    // Armor(3).
    ScriptedRng rng{{0.7f}, {1}, {}};
    auto result = ArtifactMergeRule::Merge(r, t, s, 0.5f, rng);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->artifact, Armor(3));
    EXPECT_TRUE(result->raised);
    EXPECT_TRUE(result->wasNew);
    EXPECT_EQ(result->fields, (Fields{"artifact_Inventory", "totalArtifactMergeCount"}));
    // Kept apart from the other fields, so that the book needs saving only when a kind is new.
    EXPECT_EQ(result->bookFields, (Fields{"artifact_BookList"}));
    // All four materials are gone, the copy of another grade stays, and the new artifact is
    // appended.
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{A1, Armor(3)}));
    EXPECT_EQ(r.totalArtifactMergeCount, 1);
    EXPECT_EQ(r.totalArtifactGetCount, 7) << "a merge is not an artifact won";
    EXPECT_EQ(r.artifact_BookList[Armor(3)], 0);

    // The same kind again is not new: no book save.
    UserRecord again = Record({W1, W1, W1, W1});
    again.artifact_BookList[W1] = 1;
    auto s1 = ArtifactMergeRule::Open(again.artifact_Inventory, t, 1);
    ArtifactMergeRule::Auto(s1);
    // 0.1 keeps grade 1 and k = 0 picks the weapon, so four W1 turn into one W1. Its book entry is
    // already 1, hence no book fields.
    ScriptedRng keep{{0.1f}, {0}, {}};
    auto same = ArtifactMergeRule::Merge(again, t, s1, 0.5f, keep);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->artifact, W1);
    EXPECT_FALSE(same->raised);
    EXPECT_TRUE(same->bookFields.empty());
    EXPECT_EQ(again.artifact_Inventory, (std::vector<int>{W1}));
}

TEST(ArtifactMerge, RefusesWholeWhenAMaterialIsMissingShortOrTheRollHasNoKind) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, W2, W2, W2});
    auto s = ArtifactMergeRule::Open(r.artifact_Inventory, t, 2);
    ArtifactMergeRule::Auto(s);
    UserRecord before = r;
    // Enough draws for the three merges below, so the test does not depend on whether a refusal
    // happens before or after the roll.
    ScriptedRng rng{{0.9f, 0.9f, 0.9f}, {0, 0, 0}, {}};

    // A copy equipped (or spent) since the materials were chosen: no artifact made from nothing.
    r.artifact_Inventory.pop_back();
    // Starts with a text of its own, so the check fails if Merge does not write to it.
    std::string refusal = "x";
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, t, s, 0.5f, rng, &refusal));
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(r.artifact_Inventory.size(), 3u);
    EXPECT_EQ(r.totalArtifactMergeCount, 0);

    // Puts the fourth copy back, so the next refusal can come only from the short selection.
    r = before;
    auto three = s;
    three.materials.pop_back();
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, t, three, 0.5f, rng, &refusal));
    EXPECT_EQ(refusal, "warning_notenoughmaterials");
    EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);

    // A table without the rolled grade: refused, nothing consumed.
    DesignTables noThree = t;
    // Cuts out rows 4 and 5, the weapon and the armor of grade 3. The draw of 0.9 raises the grade
    // to 3, where no kind is left, and the materials must still be in the inventory afterwards.
    noThree.artifactTable.dataArray.erase(noThree.artifactTable.dataArray.begin() + Weapon(3),
                                          noThree.artifactTable.dataArray.begin() + Weapon(3) + 2);
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, noThree, s, 0.5f, rng));
    EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);
    EXPECT_EQ(r.totalArtifactMergeCount, 0);
}

}  // namespace
