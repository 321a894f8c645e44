/*
 * Checks when a quest counts as complete and what claiming its reward does to the player's record.
 * The completion cases start from a fresh record, bring it one short of the goal, then make one
 * change that reaches it. The claim test walks a table of two quests in order: a claim pays for
 * the row at questStep and moves the step on, so the next claim is judged against the next row.
 * Inputs outside the lists are tested as well, and they must give an answer without an invalid
 * read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/QuestRule.h"

namespace {

// A fresh player: nothing done yet.
void Fresh(UserData& r) {
    r.userLevel = 1;
    r.userExp = 0;
    r.gem = 0;
    r.characterLevel = 1;
    // The furthest stage reached, not the last one cleared: at 1 no stage is cleared yet, and
    // clearing stage 3 shows as 4.
    r.maxStage = 1;
    r.questStep = 0;
    r.totalInvestCount = r.totalAwakeningCount = r.totalPlayCount = r.totalGachaCount = 0;
    r.totalSpinCount = r.totalArtifactMergeCount = 0;
    // Each entry is the last claimed step, counted from 0, with -1 for none. An entry of n
    // therefore stands for n + 1 claims.
    r.achievementRewardStep = std::vector<int>(9, -1);
    r.missionClear = {0, 0, 0, 0, 0};
    r.stageArtifactGet = {0, 0, 0, 0, 0};
    r.skill_Use.clear();
    // Empty places are -1 because 0 is a valid artifact row.
    r.artifact_Use = {-1, -1, -1, -1};
    r.artifact_BookList = {-1, -1, -1};
}

// The rewards have defaults because the completion cases do not look at them; the claim test
// passes its own.
QuestTableData Quest(const std::string& type, int value, int exp = 3, int gem = 20) {
    QuestTableData q;
    q.type = type;
    q.value = value;
    q.userlevelexpreward = exp;
    q.gemreward = gem;
    return q;
}

// One quest type with a record just short of its goal and the one change that meets it.
struct QuestCase {
    const char* name;
    QuestTableData quest;
    std::function<void(UserData&)> shortOfIt;  // applied to a fresh record; still not complete
    std::function<void(UserData&)> meetIt;     // then this makes it complete
};
void PrintTo(const QuestCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestBoundary : public ::testing::TestWithParam<QuestCase> {};

// Both changes act on the same record, so meetIt builds on the state shortOfIt left. The first
// check catches a goal met too early, the second one met too late.
TEST_P(QuestBoundary, CompleteExactlyAtTheValue) {
    const QuestCase& c = GetParam();
    UserData record;
    Fresh(record);
    c.shortOfIt(record);
    EXPECT_FALSE(QuestRule::IsComplete(record, c.quest)) << "one short of the goal";
    c.meetIt(record);
    EXPECT_TRUE(QuestRule::IsComplete(record, c.quest)) << "at the goal";
}

// The achievement case counts (1 + 1) + (0 + 1) = 3, and one more first claim on type 7 makes 4.
// The stage artifact case fills entry 3 first, which must not count for stage 5, so reading the
// neighbouring entry would fail the first check.
INSTANTIATE_TEST_SUITE_P(
    Types, QuestBoundary,
    ::testing::Values(
        QuestCase{"CharacterLevel", Quest("CharacterLevel", 5), [](UserData& r) { r.characterLevel = 4; },
                  [](UserData& r) { r.characterLevel = 5; }},
        QuestCase{"TotalInvestCount", Quest("TotalInvestCount", 2),
                  [](UserData& r) { r.totalInvestCount = 1; }, [](UserData& r) { r.totalInvestCount = 2; }},
        QuestCase{"TotalAwakeningCount", Quest("TotalAwakeningCount", 3),
                  [](UserData& r) { r.totalAwakeningCount = 2; },
                  [](UserData& r) { r.totalAwakeningCount = 3; }},
        QuestCase{"TotalPlayCount", Quest("TotalPlayCount", 3), [](UserData& r) { r.totalPlayCount = 2; },
                  [](UserData& r) { r.totalPlayCount = 3; }},
        QuestCase{"TotalGachaCount", Quest("TotalGachaCount", 1), [](UserData&) {},
                  [](UserData& r) { r.totalGachaCount = 1; }},
        QuestCase{"TotalSpinCount", Quest("TotalSpinCount", 4), [](UserData& r) { r.totalSpinCount = 3; },
                  [](UserData& r) { r.totalSpinCount = 4; }},
        QuestCase{"TotalArtifactMergeCount", Quest("TotalArtifactMergeCount", 2),
                  [](UserData& r) { r.totalArtifactMergeCount = 1; },
                  [](UserData& r) { r.totalArtifactMergeCount = 2; }},
        // Claimed steps: type 0 claimed steps 0 and 1 (step 1), type 4 step 0: three claims.
        QuestCase{"TotalAchievementCount", Quest("TotalAchievementCount", 4),
                  [](UserData& r) { r.achievementRewardStep[0] = 1, r.achievementRewardStep[4] = 0; },
                  [](UserData& r) { r.achievementRewardStep[7] = 0; }},
        QuestCase{"SkillUseCount", Quest("SkillUseCount", 2), [](UserData& r) { r.skill_Use = {3}; },
                  [](UserData& r) {
                      // The length of the list is what counts, not the skill numbers in it.
                      r.skill_Use = {3, 1};
                  }},
        // Stage 3 is cleared once the furthest stage is 4.
        QuestCase{"StageClear", Quest("StageClear", 3), [](UserData& r) { r.maxStage = 3; },
                  [](UserData& r) { r.maxStage = 4; }},
        QuestCase{"ArtifactUseCount", Quest("ArtifactUseCount", 2),
                  [](UserData& r) {
                      r.artifact_Use = {7, -1, -1, -1};
                  },
                  [](UserData& r) {
                      // The 0 counts as a worn artifact. Testing for values above 0 would find one
                      // here instead of two.
                      r.artifact_Use = {7, -1, 0, -1};
                  }},
        // Mark 101 is two missions; a fourth digit never counts.
        QuestCase{"TotalMissionClearCount", Quest("TotalMissionClearCount", 3),
                  [](UserData& r) {
                      // 101 gives two and 1000 gives none, so the total is 2, one short of 3.
                      r.missionClear = {101, 1000, 0, 0, 0};
                  },
                  [](UserData& r) {
                      // 1010 has a 1 among its lowest three digits and adds one mission; its
                      // leading 1 adds nothing.
                      r.missionClear = {101, 1010, 0, 0, 0};
                  }},
        QuestCase{"ArtifactBookCount", Quest("ArtifactBookCount", 2),
                  [](UserData& r) {
                      // An entry of 0 does not count, just 1 does. If 0 counted, this list would
                      // already reach the goal of 2.
                      r.artifact_BookList = {1, 0, -1};
                  },
                  [](UserData& r) {
                      r.artifact_BookList = {1, 0, 1};
                  }},
        // The fifth stage's entry; the battle adds one per artifact, so 2 counts as well.
        QuestCase{"StageArtifactGet", Quest("StageArtifactGet", 5),
                  [](UserData& r) { r.stageArtifactGet[3] = 1; },
                  [](UserData& r) { r.stageArtifactGet[4] = 2; }}),
    [](const ::testing::TestParamInfo<QuestCase>& info) { return std::string(info.param.name); });

TEST(QuestRule, UnknownTypesAndOutOfRangeStagesAreDecidedWithoutReadingPastTheLists) {
    UserData record;
    Fresh(record);
    EXPECT_TRUE(QuestRule::IsComplete(record, Quest("SomethingNew", 999))) << "an unknown type is complete";
    EXPECT_TRUE(QuestRule::IsComplete(record, Quest("", 1))) << "no type is complete";
    // Stages count from 1 and the list has five entries, so 0 would read entry -1 and 6 would read
    // entry 5. With all entries set, nothing but the range test can give false.
    for (int v : {0, -3, 6, 1000}) {
        record.stageArtifactGet = {1, 1, 1, 1, 1};
        EXPECT_FALSE(QuestRule::IsComplete(record, Quest("StageArtifactGet", v))) << "stage " << v;
    }
    // Just the lowest three digits of 111111 count, giving 3, and the negative mark gives 0. The
    // list is also shorter than the usual five entries, so its real length must be used.
    record.missionClear = {111111, -5};
    EXPECT_EQ(QuestRule::CountTotalMissionClear(record), 3);
    record.achievementRewardStep = {-1, 2, -1, 0, -7};
    EXPECT_EQ(QuestRule::TotalAchievementCount(record), 4) << "(2 + 1) + (0 + 1); nothing below -1 counts";
}

DesignTables TwoQuests() {
    DesignTables t;
    // The rewards differ between the rows, so the sums below show which row was paid.
    t.questTable.dataArray = {Quest("TotalPlayCount", 1, 2, 10), Quest("CharacterLevel", 3, 5, 30)};
    t.questTable.dataArray[0].index = 0;
    t.questTable.dataArray[1].index = 1;
    return t;
}

TEST(QuestRule, AClaimPaysAndAdvancesOnlyForACompleteCurrentQuest) {
    DesignTables tables = TwoQuests();
    UserData record;
    Fresh(record);

    // Not complete: refused, nothing changed.
    EXPECT_FALSE(QuestRule::ClaimReward(record, tables));
    // The step is checked along with the rewards, as a step that moved without pay would lose the
    // quest's reward for good.
    EXPECT_EQ(record.questStep, 0);
    EXPECT_EQ(record.gem, 0);
    EXPECT_EQ(record.userExp, 0);

    record.totalPlayCount = 1;
    auto claim = QuestRule::ClaimReward(record, tables);
    // The result converts to bool; ASSERT stops the test before the fields of a refused claim are
    // read.
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim.exp, 2);
    EXPECT_EQ(claim.gem, 10);
    EXPECT_EQ(record.questStep, 1);
    EXPECT_EQ(record.gem, 10);
    EXPECT_EQ(record.userExp, 2);
    // A second press on the same frame tests the next quest, which is not met.
    EXPECT_FALSE(QuestRule::ClaimReward(record, tables));
    EXPECT_EQ(record.gem, 10);

    // The last row, then nothing more to claim.
    record.characterLevel = 3;
    ASSERT_TRUE(QuestRule::ClaimReward(record, tables));
    // The step now equals the number of rows, which is the finished state: CurrentQuest gives null
    // there, and callers have to test for it.
    EXPECT_EQ(record.questStep, 2);
    EXPECT_EQ(QuestRule::CurrentQuest(record, tables), nullptr);
    EXPECT_FALSE(QuestRule::ClaimReward(record, tables));
    // 10 from the first row and 30 from the second; the refused claim after them added nothing.
    EXPECT_EQ(record.gem, 40);
    EXPECT_EQ(record.questStep, 2);

    // An empty table and a step that is no row have no current quest and pay nothing.
    DesignTables empty;
    record.questStep = 0;
    EXPECT_EQ(QuestRule::CurrentQuest(record, empty), nullptr);
    EXPECT_FALSE(QuestRule::ClaimReward(record, empty));
    // A negative step must be caught before it is used as an index, just like one past the end.
    record.questStep = -1;
    EXPECT_EQ(QuestRule::CurrentQuest(record, tables), nullptr);
    EXPECT_FALSE(QuestRule::ClaimReward(record, tables));
    EXPECT_EQ(record.gem, 40);
    // This is still the result of the first claim. The names come in a fixed order, and the
    // comparison depends on it.
    EXPECT_EQ(claim.changed.Names(), (std::vector<std::string>{"userExp", "gem", "questStep"}));
}

}  // namespace
