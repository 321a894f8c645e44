/*
 * Checks how pending tutorials are picked and advanced on a UserData record. Each slot of
 * tutorialStatus reads -1 for locked, 0 for pending and 1 for done. A table of records runs
 * through both queries, ChooseAtHubOpen and FirstPendingFeature, which must leave the record as
 * they found it. The later tests cover Begin and GrantLevelUpGold, which write to the record and
 * report the fields they changed by name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/UserData.h"
#include "rules/TutorialRule.h"

namespace {

using Choice = TutorialRule::HubChoice;

struct ChoiceCase {
    const char* name;
    std::vector<int> status;
    Choice choice;
    // The lowest pending slot from 4 up, or -1 when there is none. It does not depend on choice:
    // FirstVisitBeforeQuests expects slot 4 here although the hub runs the first visit.
    int firstFeature;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoiceCase; a failure then prints the case's name instead of its raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Slot 0 pending gives FirstVisit, else slot 2 gives Quest, else slot 3 gives LevelUp. Features is
// also the answer when nothing is pending, so firstFeature tells the two apart. Slot 1 has no
// choice of its own.
const ChoiceCase kChoices[] = {
    {"NewRecord", {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}, Choice::FirstVisit, -1},
    // The first visit began but the battle never did: slots 2 and 3 are locked, not pending.
    {"FirstBattleNotPlayed", {1, 0, -1, -1, -1, -1, -1, -1, -1, -1}, Choice::Features, -1},
    {"BackFromTheFirstBattle", {1, 1, 0, -1, -1, -1, -1, -1, -1, -1}, Choice::Quest, -1},
    {"QuestsDoneLevelUpPending", {1, 1, 1, 0, -1, -1, -1, -1, -1, -1}, Choice::LevelUp, -1},
    // The first visit comes before everything else that is pending.
    {"FirstVisitBeforeQuests", {0, 1, 0, 0, 0, -1, -1, -1, -1, -1}, Choice::FirstVisit, 4},
    {"QuestsBeforeLevelUp", {1, 1, 0, 0, -1, -1, -1, -1, -1, -1}, Choice::Quest, -1},
    {"ArtifactsAndInvestPending", {1, 1, 1, 1, 0, 0, -1, -1, -1, -1}, Choice::Features, 4},
    {"OnlyTheShelterPending", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, Choice::Features, 9},
    {"SkillPendingAfterLockedOnes", {1, 1, 1, 1, 1, -1, -1, 0, -1, -1}, Choice::Features, 7},
    {"AllDone", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, Choice::Features, -1},
    // A short list (an old row) reads its missing slots as locked.
    {"ShortList", {1, 1, 1}, Choice::Features, -1},
    {"EmptyList", {}, Choice::Features, -1},
};

class TutorialChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TutorialChoice, TheHubRunsTheFirstPendingOfFirstVisitQuestsLevelUpThenFeatures) {
    const ChoiceCase& c = GetParam();
    UserData record;
    record.tutorialStatus = c.status;
    EXPECT_EQ(TutorialRule::ChooseAtHubOpen(record), c.choice);
    EXPECT_EQ(TutorialRule::FirstPendingFeature(record), c.firstFeature);
    EXPECT_EQ(record.tutorialStatus, c.status) << "choosing changes nothing";
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Records, TutorialChoice, ::testing::ValuesIn(kChoices),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// Beginning a tutorial marks it done and opens the next one of the chain; the feature tutorials open
// nothing; a slot out of range changes nothing; a short list grows to ten slots first.
TEST(TutorialRule, BeginMarksTheSlotAndOpensTheNextOfTheChain) {
    UserData record;
    record.tutorialStatus = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(TutorialRule::Begin(record, 0).changed.Names(), std::vector<std::string>{"tutorialStatus"});
    EXPECT_EQ(record.tutorialStatus, (std::vector<int>{1, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
    TutorialRule::Begin(record, 1);
    EXPECT_EQ(record.tutorialStatus, (std::vector<int>{1, 1, 0, -1, -1, -1, -1, -1, -1, -1}));
    TutorialRule::Begin(record, 2);
    EXPECT_EQ(record.tutorialStatus, (std::vector<int>{1, 1, 1, 0, -1, -1, -1, -1, -1, -1}));
    TutorialRule::Begin(record, 3);
    EXPECT_EQ(record.tutorialStatus, (std::vector<int>{1, 1, 1, 1, -1, -1, -1, -1, -1, -1}));

    // The chain stopped at slot 3, so the test opens these two feature slots by hand.
    record.tutorialStatus[4] = 0;
    record.tutorialStatus[5] = 0;
    TutorialRule::Begin(record, 4);
    EXPECT_EQ(record.tutorialStatus, (std::vector<int>{1, 1, 1, 1, 1, 0, -1, -1, -1, -1}))
        << "a feature tutorial leaves the next feature as it was";

    const std::vector<int> before = record.tutorialStatus;
    // -1 and 10 lie just outside the valid slots 0 to 9.
    EXPECT_TRUE(TutorialRule::Begin(record, -1).changed.empty());
    EXPECT_TRUE(TutorialRule::Begin(record, 10).changed.empty());
    EXPECT_EQ(record.tutorialStatus, before);

    UserData shortRecord;
    shortRecord.tutorialStatus = {0};
    TutorialRule::Begin(shortRecord, 0);
    EXPECT_EQ(shortRecord.tutorialStatus, (std::vector<int>{1, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(TutorialRule, TheLevelUpTutorialHandsOverItsGold) {
    UserData record;
    // Starting above zero shows that the grant adds to the gold instead of replacing it.
    record.gold = 5;
    EXPECT_EQ(TutorialRule::GrantLevelUpGold(record).changed.Names(), std::vector<std::string>{"gold"});
    EXPECT_DOUBLE_EQ(record.gold, 5 + TutorialRule::kLevelUpTutorialGold);
}

}  // namespace
