/*
 * Checks the upgrade of a skill, which spends four artifacts, one per part, of the grade its level
 * asks for. Inventories and materials hold artifact indexes; the fixture tables give their part
 * and grade. Candidates filters the inventory, AutoMaterials picks a full set from that list, and
 * Upgrade checks a chosen set before it removes the copies and raises the level. A refused upgrade
 * must leave both inventory and level as they were.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/UserRecord.h"
#include "rules/SkillUpgradeRule.h"
#include "tests/game/rules/ProgressionRulesFixture.h"

using namespace progressionrules;

TEST(SkillUpgradeRule, TheRequiredGradeFollowsTheLevelUpToSix) {
    // The grade is the level plus one, held at 6: level 4 asks for 5, while levels 5, 6 and 9 all
    // ask for 6.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 6}, {9, 6}};
    for (auto [level, grade] : cases) EXPECT_EQ(SkillUpgradeRule::RequiredGrade(level), grade) << level;
}

TEST(SkillUpgradeRule, CandidatesAreTheInventorysCopiesOfTheGradeByPartThenInventoryOrder) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // For grade 2, part 0 gives 8, 0, 8 in inventory order with the duplicate kept, then part 1
    // gives 1 and part 3 gives 3; 4 and 5 are grade 3.
    r.artifact_Inventory = {3, 8, 5, 0, 1, 8, 4};
    EXPECT_EQ(SkillUpgradeRule::Candidates(r, t, 2), (std::vector<int>{8, 0, 8, 1, 3}));
    EXPECT_EQ(SkillUpgradeRule::Candidates(r, t, 3), (std::vector<int>{4, 5}));
    EXPECT_TRUE(SkillUpgradeRule::Candidates(r, t, 6).empty());
    SkillUpgradeRule::Materials picked{};
    EXPECT_FALSE(SkillUpgradeRule::AutoMaterials(SkillUpgradeRule::Candidates(r, t, 3), t, picked))
        << "parts 2 and 3 have no grade-3 copy";
    // Index 2 fills the one part grade 2 lacked, so the candidates become {8, 0, 8, 1, 2, 3}.
    r.artifact_Inventory.push_back(2);
    ASSERT_TRUE(SkillUpgradeRule::AutoMaterials(SkillUpgradeRule::Candidates(r, t, 2), t, picked));
    EXPECT_EQ(picked, (SkillUpgradeRule::Materials{8, 1, 2, 3})) << "the first candidate of each part";
}

namespace {
struct UpgradeCase {
    const char* name;
    int level;
    std::vector<int> inventory;
    // One artifact index per part, in part order; -1 leaves a place empty.
    SkillUpgradeRule::Materials materials;
    SkillUpgradeRule::Refusal refusal;
    // Read only when the upgrade succeeds, so the refused rows leave it empty; in
    // LevelTwoNeedsGradeThree the empty list is a real expectation.
    std::vector<int> inventoryAfter;
};
void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}
class SkillUpgrade : public ::testing::TestWithParam<UpgradeCase> {};
}  // namespace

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
        EXPECT_EQ(result.changed.Names(), (std::vector<std::string>{"artifact_Inventory", "skill_Level"}));
        // Only one copy per place may go: {8, 8, 1, 2, 3, 8} less 8, 1, 2 and 3 leaves {8, 8}.
        EXPECT_EQ(r.artifact_Inventory, c.inventoryAfter);
    } else {
        EXPECT_EQ(r.skill_Level[0], c.level);
        EXPECT_EQ(r.artifact_Inventory, c.inventory);
        EXPECT_TRUE(result.changed.empty());
    }
}

// In AtTheHighestLevel, level 3 would ask for grade 4 while 4 to 7 are grade 3, so the MaxLevel
// answer shows the level is judged before the materials.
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
