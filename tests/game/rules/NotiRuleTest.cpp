/*
 * Checks which notification dots NotiRule derives from a user record and the design tables. Each
 * table case starts from Base, a record that shows no dot, applies one small change and compares
 * the resulting marks with the expected set. Compute takes the record together with a snapshot
 * from Take, and separate tests show which values come from the snapshot and how the claim dots
 * follow time and progress. The last test feeds in levels at the edge of the int range.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/DesignTables.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "rules/NotiRule.h"

namespace {

// One artifact per grade 1 ... 6 and part 0 ... 3: row 4(g-1) + part. Three user levels whose shelter
// prices are 100, 200, 300, and one quest: play once.
DesignTables Fixture() {
    DesignTables t;
    for (int g = 1; g <= 6; ++g)
        for (int part = 0; part < 4; ++part) {
            ArtifactTableData a;
            // The index is the row's own position, read before the push, which keeps it in step
            // with the formula in A.
            a.index = int(t.artifactTable.dataArray.size());
            a.grade = g;
            a.part = part;
            t.artifactTable.dataArray.push_back(a);
        }
    for (int l = 1; l <= 3; ++l) {
        UserLevelTableData row;
        row.index = l - 1;
        row.sheltergold = 100 * l;
        t.userLevelTable.dataArray.push_back(row);
    }
    QuestTableData q;
    q.type = "TotalPlayCount";
    q.value = 1;
    // With a single quest, step 0 is the only valid one and step 1 is already past the end.
    t.questTable.dataArray = {q};
    return t;
}
// Turns a grade from 1 to 6 and a part from 0 to 3 into an artifact row: A(1, 0) is 0, A(3, 1) is
// 9 and A(6, 3) is 23.
int A(int grade, int part) {
    return 4 * (grade - 1) + part;
}

// Level 1, nothing owned, nothing seen, every part holding a grade-6 artifact (so that no inventory copy
// is better unless a case empties a part), the quest not met.
void Base(UserData& r) {
    r.userLevel = 1;
    r.gold = 0;
    r.artifact_Inventory.clear();
    r.artifact_Use = {A(6, 0), A(6, 1), A(6, 2), A(6, 3)};
    // The 24 entries match the 6 x 4 artifact rows. In the book lists of artifacts and tips -1 is
    // not obtained, 0 is obtained but not registered, and for artifacts 1 is registered.
    r.artifact_BookList.assign(24, -1);
    r.tip_BookList.assign(5, -1);
    r.skill_Level.assign(3, -1);
    r.skill_BookList.assign(3, -1);
    r.awakening_Level.assign(4, 0);
    r.questStep = 0;
    r.totalPlayCount = 0;
}

using Marks = NotiRule::Marks;

// The change is applied on top of Base, so a case names only what differs from a record without
// dots.
struct Case {
    const char* name;
    std::function<void(UserData&)> change;
    Marks expected;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Starts from marks that are all off and lets the caller switch some on, so a case spells out only
// its lit dots.
Marks Dots(std::function<void(Marks&)> set) {
    Marks m;
    set(m);
    return m;
}
Marks BookDots(bool artifact, bool skill, bool tip) {
    return Dots([&](Marks& m) {
        m.bookArtifact = artifact;
        m.bookSkill = skill;
        m.bookTip = tip;
        // Any one of the three book marks also lights the book and the side menu that leads to it.
        m.book = m.sideMenu = true;
    });
}

// A change may light more than the dot it is named for, so each row lists the parent marks as
// well. Many rows set user level 2 because level 1 would hide the character dot.
const Case kCases[] = {
    {"NewRecord", [](UserData&) {}, Marks{}},
    {"FourGradeSixDoNotMerge",
     [](UserData& r) {
         // Grade 6 is the top of the table, so four of them have nothing to merge into.
         r.artifact_Inventory = {A(6, 0), A(6, 1), A(6, 2), A(6, 0)};
     },
     Marks{}},
    {"FourGradeFiveMergeAndMakeTheArtifactDot",
     [](UserData& r) {
         r.userLevel = 2;
         // Parts do not matter for a merge, only four copies of one grade: part 1 appears twice
         // and part 2 not at all. Grade 6 is equipped everywhere, so the artifact dot comes from
         // the merge alone.
         r.artifact_Inventory = {A(5, 0), A(5, 1), A(5, 1), A(5, 3)};
     },
     Dots([](Marks& m) { m.artifactMerge = m.artifact = m.character = true; })},
    {"ThreeOfAGradeDoNotMerge",
     [](UserData& r) {
         r.userLevel = 2;
         r.artifact_Inventory = {A(5, 0), A(5, 1), A(5, 1), A(4, 3)};
     },
     Marks{}},
    {"AnEmptyPartAndACopyOfItsPart",
     [](UserData& r) {
         r.userLevel = 2;
         r.artifact_Use[2] = -1;
         // Even a grade 1 copy beats an empty part.
         r.artifact_Inventory = {A(1, 2)};
     },
     Dots([](Marks& m) { m.artifact = m.character = true; })},
    {"AnEmptyPartAndCopiesOfOtherParts",
     [](UserData& r) {
         r.userLevel = 2;
         r.artifact_Use[2] = -1;
         // Part 2 is empty but no copy fits it, and the copies for parts 0 and 1 are below the
         // equipped grade 6.
         r.artifact_Inventory = {A(1, 0), A(3, 1)};
     },
     Marks{}},
    {"AHigherGradeThanTheEquipped",
     [](UserData& r) {
         r.userLevel = 2;
         r.artifact_Use[1] = A(2, 1);
         // The copy of the same grade 2 is no improvement; the dot comes from the grade 3 one.
         r.artifact_Inventory = {A(2, 1), A(3, 1)};
     },
     Dots([](Marks& m) { m.artifact = m.character = true; })},
    {"SkillLevelTwoWithGradeThreeOfAllParts",
     [](UserData& r) {
         r.userLevel = 2;
         // A skill at level 2 needs one artifact of grade 3 for each of the four parts. The book
         // list is raised to the same level so that the book dot stays off, and the four equal
         // grades light the merge dot as well.
         r.skill_Level = {2, -1, -1};
         r.skill_BookList = {2, -1, -1};
         r.artifact_Inventory = {A(3, 0), A(3, 1), A(3, 2), A(3, 3)};
     },
     Dots([](Marks& m) { m.skill = m.artifactMerge = m.artifact = m.character = true; })},
    {"SkillLevelTwoWithGradeThreeOfThreePartsOnly",
     [](UserData& r) {
         r.userLevel = 2;
         r.skill_Level = {2, -1, -1};
         r.skill_BookList = {2, -1, -1};
         // The grade 2 copy for part 3 breaks both conditions at once: the skill lacks a part, and
         // only three copies share a grade.
         r.artifact_Inventory = {A(3, 0), A(3, 1), A(3, 2), A(2, 3)};
     },
     Marks{}},
    {"AwakeningAtLevelFiveStaysOff", [](UserData& r) { r.userLevel = 5; }, Marks{}},
    {"AwakeningAtLevelSix", [](UserData& r) { r.userLevel = 6; },
     Dots([](Marks& m) { m.awakening = m.character = true; })},
    {"AwakeningAtLevelSixWithEveryPointSpent",
     [](UserData& r) {
         r.userLevel = 6;
         // 3 + 3 spends all 6 points of level 6, so the dot goes out although the level is high
         // enough.
         r.awakening_Level = {3, 3, 0, 0};
     },
     Marks{}},
    {"LevelOneHidesTheCharacterDot",
     [](UserData& r) {
         r.artifact_Inventory = {A(2, 0), A(2, 1), A(2, 2), A(2, 3)};
     },
     Dots([](Marks& m) { m.artifactMerge = m.artifact = true; })},
    {"AnArtifactObtainedNotRegistered", [](UserData& r) { r.artifact_BookList[7] = 0; },
     BookDots(true, false, false)},
    {"ARegisteredArtifactOnly", [](UserData& r) { r.artifact_BookList[7] = 1; }, Marks{}},
    {"ATipSeenNotRegistered", [](UserData& r) { r.tip_BookList[4] = 0; }, BookDots(false, false, true)},
    {"ASkillUnlockedNotBought", [](UserData& r) { r.skill_Level[1] = 0; }, BookDots(false, true, false)},
    {"ASkillRegisteredForEveryLevel",
     [](UserData& r) {
         // The book has caught up with the skill at level 3, so nothing is left to register.
         r.skill_Level = {3, -1, -1};
         r.skill_BookList = {3, -1, -1};
     },
     Marks{}},
    {"ASkillLevelPastTheShorterBookList",
     [](UserData& r) {
         // Only index 0 exists in both lists. The levels at 1 and 2 have no book entry to compare
         // with and must be passed over without reading beyond the end.
         r.skill_BookList = {1};
         r.skill_Level = {1, 4, 4};
     },
     Marks{}},
    {"ABookListPastTheShorterLevelList",
     [](UserData& r) {
         r.skill_BookList = {-1, -1, -1, -1};
         r.skill_Level = {-1};
     },
     Marks{}},
    {"ShelterGoldExactlyThePrice",
     [](UserData& r) {
         r.userLevel = 1;
         r.gold = 100;
     },
     Dots([](Marks& m) { m.shelter = true; })},
    {"ShelterGoldOneShort",
     [](UserData& r) {
         r.userLevel = 2;
         // The price follows the user level: level 2 asks for 200, so 199 is one short.
         r.gold = 199;
     },
     Marks{}},
    {"ShelterPastTheLevelTable",
     [](UserData& r) {
         // The table ends at level 3, so level 9 has no price and no amount of gold lights the
         // dot. The 9 spent awakening points keep that dot out of the case.
         r.userLevel = 9;
         r.gold = 1e9;
         r.awakening_Level = {9, 0, 0, 0};
     },
     Marks{}},
    {"TheQuestMet", [](UserData& r) { r.totalPlayCount = 1; }, Dots([](Marks& m) { m.quest = true; })},
    {"PastTheLastQuest",
     [](UserData& r) {
         r.totalPlayCount = 5;
         r.questStep = 1;
     },
     Marks{}},
};

class NotiRuleTable : public ::testing::TestWithParam<Case> {};

// The fields are compared one by one, so a failure names the dot. The invest and achievement marks
// are left to their own test below.
TEST_P(NotiRuleTable, SetsExactlyTheExpectedDots) {
    const DesignTables tables = Fixture();
    UserData record;
    Base(record);
    GetParam().change(record);
    Marks got = NotiRule::Compute(record, tables, NotiRule::Take(record));
    const Marks& e = GetParam().expected;
    EXPECT_EQ(got.shelter, e.shelter);
    EXPECT_EQ(got.quest, e.quest);
    EXPECT_EQ(got.bookArtifact, e.bookArtifact);
    EXPECT_EQ(got.bookSkill, e.bookSkill);
    EXPECT_EQ(got.bookTip, e.bookTip);
    EXPECT_EQ(got.book, e.book);
    EXPECT_EQ(got.sideMenu, e.sideMenu);
    EXPECT_EQ(got.artifactMerge, e.artifactMerge);
    EXPECT_EQ(got.artifact, e.artifact);
    EXPECT_EQ(got.skill, e.skill);
    EXPECT_EQ(got.awakening, e.awakening);
    EXPECT_EQ(got.character, e.character);
}

INSTANTIATE_TEST_SUITE_P(Records, NotiRuleTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The inventory and the skill levels are the snapshot's, not the record's at the time of the refresh.
TEST(NotiRule, TheInventoryAndSkillLevelsComeFromTheSnapshot) {
    const DesignTables tables = Fixture();
    UserData record;
    Base(record);
    record.userLevel = 2;
    record.skill_Level = {2, -1, -1};
    record.skill_BookList = {2, -1, -1};
    record.artifact_Inventory = {A(3, 0), A(3, 1), A(3, 2), A(3, 3)};
    // Materials and levels are captured here. Clearing them in the record afterwards must not
    // change the dots computed from this snapshot.
    NotiRule::Snapshot snapshot = NotiRule::Take(record);
    record.artifact_Inventory.clear();
    record.skill_Level = {-1, -1, -1};
    Marks m = NotiRule::Compute(record, tables, snapshot);
    EXPECT_TRUE(m.skill);
    EXPECT_TRUE(m.artifactMerge);
    // A new snapshot sees the emptied record, which shows that the old result came from the
    // snapshot alone.
    EXPECT_FALSE(NotiRule::Compute(record, tables, NotiRule::Take(record)).skill);
}

// The camp's two claim dots: an investment row ready at the snapshot's time, an achievement step met.
TEST(NotiRule, TheInvestAndAchievementDotsFollowTheirClaims) {
    DesignTables tables = Fixture();
    InvestTableData invest;
    invest.requiredtimemin = 60;
    tables.investTable.dataArray = {invest};
    AchievementTableData step;
    step.type = "TotalPlayCount";
    step.condition = 3;
    tables.achievementTable.dataArray = {step};
    UserData record;
    Base(record);
    // -1 means that no step has been claimed yet. The list is long enough for index 2, which holds
    // the progress of this achievement type.
    record.achievementRewardStep.assign(9, -1);
    const auto now = *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
    NotiRule::Snapshot snapshot = NotiRule::Take(record);
    // The time is set by hand after Take, so the invest dot depends on the stamps below and not on
    // the machine's clock.
    snapshot.now = now;

    record.investLastTime = {"06/15/2026 PM 01:30:00"};  // 30 of 60 minutes
    record.totalPlayCount = 2;
    Marks m = NotiRule::Compute(record, tables, snapshot);
    EXPECT_FALSE(m.invest);
    EXPECT_FALSE(m.achievement);

    record.investLastTime = {"06/15/2026 PM 12:59:00"};  // 61 minutes
    // 3 plays reach the condition of 3 exactly, while the 2 above fell one short.
    record.totalPlayCount = 3;
    m = NotiRule::Compute(record, tables, snapshot);
    EXPECT_TRUE(m.invest);
    EXPECT_TRUE(m.achievement);

    record.achievementRewardStep[2] = 0;  // the only step is claimed
    EXPECT_FALSE(NotiRule::Compute(record, tables, snapshot).achievement);
}

}  // namespace

// Levels come from the server's row as they stand: sums and comparisons near the top of the 32-bit range
// must neither wrap into a free awakening point nor overflow (the sanitizer build traps on that).
TEST(NotiRule, LevelsNearTheTopOfTheRangeDoNotWrap) {
    const DesignTables tables = Fixture();
    UserData record;
    Base(record);
    record.userLevel = 10;
    // The true sum is 4294967296, which is 2 to the 32nd. A wrapped 0 would look like nothing
    // spent and offer a point at level 10.
    record.awakening_Level = {2147483647, 2147483647, 2};  // wraps to 0 in 32 bits
    EXPECT_FALSE(NotiRule::HasAwakeningPoint(record));
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and the
    // wider type would not be allowed inside the braces.
    record.awakening_Level = {2147483647, -2147483647 - 1, 2};  // sums to 1 whatever the order
    EXPECT_TRUE(NotiRule::HasAwakeningPoint(record));

    const std::vector<int> inventory = {A(6, 0), A(6, 1), A(6, 2), A(6, 3)};
    // The needed grade is one above the skill level, and adding 1 to the largest int would
    // overflow. In the next check level 5 needs grade 6, which the inventory holds for every part,
    // so the first skill must not hide the second.
    EXPECT_FALSE(NotiRule::HasSkillUpgradeMaterials({2147483647}, inventory, tables));
    EXPECT_TRUE(NotiRule::HasSkillUpgradeMaterials({2147483647, 5}, inventory, tables));
}
