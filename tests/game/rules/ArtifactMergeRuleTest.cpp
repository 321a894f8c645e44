/*
 * Checks the merging of four artifacts of one grade into one, from the choice of materials to the
 * changed record. Open filters an inventory into candidates, Add, Remove and Auto move copies
 * between candidates and materials, and Merge consumes the materials from the record and adds the
 * rolled artifact. The roll draws from a scripted generator, so each outcome is fixed in advance.
 * The selection is separate from the record, which is why Merge has to test the materials against
 * the inventory again.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "rules/ArtifactMergeRule.h"
#include "tests/game/rules/ArtifactRulesFixture.h"

using namespace artifactrules;

namespace {

// Gives the scripted draws in order: floats for x, integers for k.
struct ScriptedRng {
    std::deque<float> floats;
    std::deque<int> ints;
    // Keeps the bounds of each integer draw, so a test can check what k was drawn from and not
    // just the outcome.
    std::vector<std::pair<int, int>> intRanges;
    // The argument types choose the overload and with it the queue; the float bounds are ignored.
    // Calling front on an empty deque is undefined, so a test must script at least as many draws
    // as the rule makes.
    float Range(float, float) {
        float v = floats.front();
        floats.pop_front();
        return v;
    }
    int Range(int a, int b) {
        intRanges.push_back({a, b});
        int v = ints.front();
        ints.pop_front();
        return v;
    }
};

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

// A draw x at or above the setting 0.5 raises the grade by one, then k picks among the kinds of
// the resulting grade. With grade 2, x = 0.5 and k = 1 the grade becomes 3, whose rows are 4 and
// 5, and the result is row 5, Armor(3).
TEST_P(MergeRoll, RaisesWhenTheDrawReachesTheSettingAndPicksTheKthKind) {
    const RollCase& c = GetParam();
    DesignTables t = Fixture();
    ScriptedRng rng{{c.x}, {c.k}, {}};
    auto roll = ArtifactMergeRule::RollResult(t, c.grade, 0.5f, rng);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->grade, c.resultGrade);
    EXPECT_EQ(roll->artifact, c.artifact);
    ASSERT_EQ(rng.intRanges.size(), 1u);
    // The upper bound is exclusive: two kinds give the range 0 to 2, and k is 0 or 1.
    EXPECT_EQ(rng.intRanges[0], (std::pair<int, int>{0, 2})) << "k is drawn among the two kinds of the grade";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRoll,
    ::testing::Values(RollCase{"BelowTheSettingKeepsTheGrade", 2, 0.49f, 0, 2, Weapon(2)},
                      RollCase{"AtTheSettingRaises", 2, 0.5f, 1, 3, Armor(3)},
                      RollCase{"ZeroKeeps", 1, 0.f, 1, 1, Armor(1)},
                      RollCase{"OneRaises", 1, 1.f, 0, 2, Weapon(2)},
                      RollCase{"GradeFiveRaisesToSix", 5, 0.9f, 1, 6, Armor(6)}),
    [](const ::testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

// 0.9 raises grade 6 to 7, which the table lacks. The roll must come back empty, since a default
// row 0 would hand out a grade 1 weapon.
TEST(MergeRoll, AGradeWithoutKindsIsNoResultNotRowZero) {
    DesignTables t = Fixture();
    ScriptedRng rng{{0.9f}, {0}, {}};
    EXPECT_FALSE(ArtifactMergeRule::RollResult(t, 6, 0.5f, rng)) << "grade 7 has no kind";
}

TEST(MergeSelection, CandidatesAutoSelectionAndTheFifthMaterial) {
    DesignTables t = Fixture();
    // grade 2: armor, weapon, weapon, armor, weapon; one grade 1 copy among them.
    std::vector<int> inv = {Armor(2), Weapon(2), W1, Weapon(2), Armor(2), Weapon(2)};
    // Open drops the grade 1 copy and puts the weapons (part 0) before the armors (part 1).
    auto s = ArtifactMergeRule::Open(inv, t, 2);
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2), Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    EXPECT_TRUE(s.materials.empty());

    // A removed material goes to the end; auto then re-adds the chosen ones at the end first.
    EXPECT_EQ(ArtifactMergeRule::Add(s, Armor(2)), "");
    EXPECT_EQ(ArtifactMergeRule::Add(s, Weapon(2)), "");
    EXPECT_TRUE(ArtifactMergeRule::Remove(s, Armor(2)));
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    // Auto first returns the chosen weapon, giving weapon, weapon, armor, armor, weapon, and then
    // takes the first four. The last weapon stays a candidate.
    EXPECT_EQ(ArtifactMergeRule::Auto(s), "");
    EXPECT_EQ(s.materials, (std::vector<int>{Weapon(2), Weapon(2), Armor(2), Armor(2)}));
    EXPECT_EQ(s.candidates, (std::vector<int>{Weapon(2)}));

    // A fifth material is refused and nothing moves.
    EXPECT_EQ(ArtifactMergeRule::Add(s, Weapon(2)), "warning_exceedamaterials");
    EXPECT_EQ(s.materials.size(), 4u);
    EXPECT_EQ(s.candidates.size(), 1u);
    // A copy that is not a candidate does not become a material.
    EXPECT_TRUE(ArtifactMergeRule::Remove(s, Armor(2)));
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
    // Entry i stands for grade i + 1. Grade 2 has four copies, weapons and armors together; grade
    // 3 has three. The four of grade 6 get no dot, as the array ends at grade 5.
    auto dots = ArtifactMergeRule::GradeDots(
        {W2, A1, Armor(2), Weapon(2), Armor(2), W3, W3, W3, Weapon(6), Weapon(6), Weapon(6), Weapon(6)}, t);
    EXPECT_EQ(dots, (std::array<bool, 5>{false, true, false, false, false}));
}

TEST(ArtifactMerge, FourCopiesMakeOneAndTheBookAndCountersFollow) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, Weapon(2), A1, Weapon(2), Weapon(2)});
    r.totalArtifactGetCount = 7;
    r.artifact_BookList[Armor(3)] = -1;
    auto s = ArtifactMergeRule::Open(r.artifact_Inventory, t, 2);
    ASSERT_EQ(ArtifactMergeRule::Auto(s), "");
    // 0.7 reaches 0.5, so grade 2 becomes 3, and k = 1 picks Armor(3), still at -1 in the book.
    ScriptedRng rng{{0.7f}, {1}, {}};
    auto result = ArtifactMergeRule::Merge(r, t, s, 0.5f, rng);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.artifact, Armor(3));
    EXPECT_TRUE(result.raised);
    EXPECT_TRUE(result.wasNew);
    EXPECT_EQ(result.changed.Names(), (Fields{"artifact_Inventory", "totalArtifactMergeCount"}));
    // The book is reported apart from the inventory and the counter, so a caller can leave out its
    // save when nothing in it changed.
    EXPECT_EQ(result.bookChanged.Names(), (Fields{"artifact_BookList"}));
    EXPECT_EQ(r.artifact_Inventory, (std::vector<int>{A1, Armor(3)}));
    EXPECT_EQ(r.totalArtifactMergeCount, 1);
    EXPECT_EQ(r.totalArtifactGetCount, 7) << "a merge is not an artifact won";
    EXPECT_EQ(r.artifact_BookList[Armor(3)], 0);

    // The same kind again is not new: no book save.
    UserRecord again = Record({W1, W1, W1, W1});
    again.artifact_BookList[W1] = 1;
    auto s1 = ArtifactMergeRule::Open(again.artifact_Inventory, t, 1);
    ArtifactMergeRule::Auto(s1);
    // 0.1 stays below 0.5, so the grade is kept, and k = 0 gives W1 again.
    ScriptedRng keep{{0.1f}, {0}, {}};
    auto same = ArtifactMergeRule::Merge(again, t, s1, 0.5f, keep);
    ASSERT_TRUE(same);
    EXPECT_EQ(same.artifact, W1);
    EXPECT_FALSE(same.raised);
    EXPECT_TRUE(same.bookChanged.empty());
    EXPECT_EQ(again.artifact_Inventory, (std::vector<int>{W1}));
}

TEST(ArtifactMerge, RefusesWholeWhenAMaterialIsMissingShortOrTheRollHasNoKind) {
    DesignTables t = Fixture();
    UserRecord r = Record({W2, W2, W2, W2});
    auto s = ArtifactMergeRule::Open(r.artifact_Inventory, t, 2);
    ArtifactMergeRule::Auto(s);
    UserRecord before = r;
    // Three draws of each kind cover the three Merge calls below, whether or not a refused call
    // has already drawn.
    ScriptedRng rng{{0.9f, 0.9f, 0.9f}, {0, 0, 0}, {}};

    // A copy equipped (or spent) since the materials were chosen: no artifact made from nothing.
    r.artifact_Inventory.pop_back();
    // Preset so that a Merge which leaves the text alone fails the next check.
    std::string refusal = "x";
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, t, s, 0.5f, rng, &refusal));
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(r.artifact_Inventory.size(), 3u);
    EXPECT_EQ(r.totalArtifactMergeCount, 0);

    r = before;
    auto three = s;
    three.materials.pop_back();
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, t, three, 0.5f, rng, &refusal));
    EXPECT_EQ(refusal, "warning_notenoughmaterials");
    EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);

    // A table without the rolled grade: refused, nothing consumed.
    DesignTables noThree = t;
    // Removes rows 4 and 5, both kinds of grade 3. The draw of 0.9 raises grade 2 to 3 and then
    // finds nothing to pick.
    noThree.artifactTable.dataArray.erase(noThree.artifactTable.dataArray.begin() + Weapon(3),
                                          noThree.artifactTable.dataArray.begin() + Weapon(3) + 2);
    EXPECT_FALSE(ArtifactMergeRule::Merge(r, noThree, s, 0.5f, rng));
    EXPECT_EQ(r.artifact_Inventory, before.artifact_Inventory);
    EXPECT_EQ(r.totalArtifactMergeCount, 0);
}

}  // namespace
