/*
 * Registers artifacts, skills and tips in their books and checks what each registration does to
 * the record: the entry's mark, the gems, the book's experience and its level. The fixture gives
 * the three books the same level rows, so one set of numbers serves them all. Register is tried on
 * entries in different states, then repeated to walk a book to its top level, and ProgressOf is
 * read for the gauge. The last test carries the book level into PlayerStats to show that it raises
 * the attack damage.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/DesignTables.h"
#include "core/UserData.h"
#include "rules/BookRule.h"
#include "rules/PlayerStats.h"

namespace {

using Book = BookRule::Book;
using Fields = std::vector<std::string>;

// Each book: level 1 (x1.0), level 2 after 5 points (x1.05), level 3 after 1 more (x1.1), level 4 after
// 1 more (x1.2, the highest).
DesignTables Fixture() {
    DesignTables t;
    // Row i holds the experience needed to go from level i to level i + 1, so row 0 is never
    // waited for: a book at level 1 looks at row 1 and needs 5.
    const int exp[] = {0, 5, 1, 1};
    const float buff[] = {1.0f, 1.05f, 1.1f, 1.2f};
    for (int i = 0; i < 4; ++i) {
        ArtifactBookLevelTableData a;
        // The gemreward of 999 is a decoy: a registration pays 10 gems, and a rule that read this
        // column would fail the gem checks.
        a.index = i, a.requiredexp = exp[i], a.buffamount = buff[i], a.gemreward = 999;
        t.artifactBookLevelTable.dataArray.push_back(a);
        SkillBookLevelTableData s;
        s.index = i, s.requiredexp = exp[i], s.buffamount = buff[i];
        t.skillBookLevelTable.dataArray.push_back(s);
        TipBookLevelTableData p;
        p.index = i, p.requiredexp = exp[i], p.buffamount = buff[i];
        t.tipBookLevelTable.dataArray.push_back(p);
    }
    // A base attack of 100 makes the book's factor readable straight from the result: 1.05 gives
    // 105.
    CharacterTableData c;
    c.attackdamage = 100;
    t.characterTable.dataArray = {c};
    CharacterLevelTableData l;
    l.attackdamagegrowthvalue = 1;
    t.characterLevelTable.dataArray = {l};
    return t;
}

UserRecord Record() {
    UserRecord r;
    r.characterLevel = r.artifactBookLevel = r.skillBookLevel = r.tipBookLevel = 1;
    // In the artifact and tip lists -1 means not obtained, 0 obtained but not registered, and 1
    // registered. Entry 3 lies past the end.
    r.artifact_BookList = {-1, 0, 1};
    r.tip_BookList = {-1, 0, 1};
    // For skills the number counts registrations and is held against the skill's level. With level
    // 3, entries at 0 and 1 may still be registered, while the entry at 3 is used up.
    r.skill_BookList = {-1, 0, 1, 3};
    r.skill_Level = {0, 3, 3, 3};
    r.artifact_Use = {-1, -1, -1, -1};
    return r;
}

// An entry of one book in the record above, and whether it may be registered.
struct EntryCase {
    const char* name;
    Book book;
    int entry;
    bool registrable;
};
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}
class BookEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BookEntries, RegisterOnlyWhatCanBeRegisteredAndPayOnce) {
    const EntryCase& c = GetParam();
    DesignTables t = Fixture();
    UserRecord r = Record();
    // Kept so that a refused registration can be compared list by list with the state before the
    // call.
    UserRecord before = r;
    EXPECT_EQ(BookRule::CanRegister(r, c.book, c.entry), c.registrable);
    auto reg = BookRule::Register(r, t, c.book, c.entry);
    // Has to be an ASSERT: the branch below relies on reg agreeing with the case.
    ASSERT_EQ(reg.ok(), c.registrable);
    if (!reg) {
        EXPECT_EQ(r.gem, 0);
        EXPECT_EQ(r.artifact_BookList, before.artifact_BookList);
        EXPECT_EQ(r.tip_BookList, before.tip_BookList);
        EXPECT_EQ(r.skill_BookList, before.skill_BookList);
        EXPECT_EQ(r.artifactBookExp + r.skillBookExp + r.tipBookExp, 0);
        return;
    }
    EXPECT_EQ(r.gem, 10);
    EXPECT_EQ(reg.gems, 10);
    // Indexed by the numeric value of Book, so the rows must follow the enum's order of artifact,
    // skill, tip.
    const char* names[][3] = {{"artifactBookLevel", "artifactBookExp", "artifact_BookList"},
                              {"skillBookLevel", "skillBookExp", "skill_BookList"},
                              {"tipBookLevel", "tipBookExp", "tip_BookList"}};
    const auto* n = names[int(c.book)];
    // The comparison covers order as well as content: level, experience, list, then gem. The level
    // field is listed even though one registration does not raise the level here.
    EXPECT_EQ(reg.changed.Names(), (Fields{n[0], n[1], n[2], "gem"}));
    // Registering the same entry once more is refused (a skill at level 3 registered once may go again).
    if (c.book != Book::Skill) {
        // The first call moved the entry from 0 to 1, which is the limit for artifacts and tips.
        EXPECT_FALSE(BookRule::Register(r, t, c.book, c.entry));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BookEntries,
                         ::testing::Values(EntryCase{"ArtifactNeverObtained", Book::Artifact, 0, false},
                                           EntryCase{"ArtifactObtained", Book::Artifact, 1, true},
                                           EntryCase{"ArtifactRegistered", Book::Artifact, 2, false},
                                           EntryCase{"ArtifactOutsideTheList", Book::Artifact, 3, false},
                                           EntryCase{"TipNeverSeen", Book::Tip, 0, false},
                                           EntryCase{"TipSeen", Book::Tip, 1, true},
                                           EntryCase{"TipRegistered", Book::Tip, 2, false},
                                           EntryCase{"SkillNotBought", Book::Skill, 0, false},
                                           EntryCase{"SkillBoughtLevelThree", Book::Skill, 1, true},
                                           EntryCase{"SkillRegisteredOnceOfThree", Book::Skill, 2, true},
                                           EntryCase{"SkillRegisteredUpToItsLevel", Book::Skill, 3, false},
                                           EntryCase{"NegativeEntry", Book::Tip, -1, false}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BookLevels, OneLevelAtMostPerRegistrationAndNoneAtTheTop) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    // Skill levels of 9 leave room to register entry 0 several times, so only the book's own level
    // logic is under test.
    r.skill_BookList = {0, 0, 0, 0};
    r.skill_Level = {9, 9, 9, 9};
    // One point short of the 5 that level 2 needs. The registration adds 1, the level rises and
    // the 5 points are taken off, leaving 0.
    r.skillBookExp = 4;
    auto up = BookRule::Register(r, t, Book::Skill, 0);
    ASSERT_TRUE(up);
    EXPECT_TRUE(up.levelUp);
    EXPECT_EQ(up.level, 2);
    EXPECT_NEAR(up.effect, 0.05f, 1e-6);
    EXPECT_EQ(r.skillBookExp, 0);

    // Rows of 1 in a row: still one level per registration.
    r.skillBookExp = 5;
    up = BookRule::Register(r, t, Book::Skill, 0);
    EXPECT_TRUE(up.levelUp);
    EXPECT_EQ(r.skillBookLevel, 3);
    EXPECT_EQ(r.skillBookExp, 5);
    up = BookRule::Register(r, t, Book::Skill, 0);
    EXPECT_TRUE(up.levelUp);
    EXPECT_EQ(r.skillBookLevel, 4);
    EXPECT_EQ(r.skillBookExp, 5);

    // At the top the experience keeps growing, without a level-up; the progress reads max.
    up = BookRule::Register(r, t, Book::Skill, 1);
    EXPECT_FALSE(up.levelUp);
    EXPECT_EQ(r.skillBookLevel, 4);
    EXPECT_EQ(r.skillBookExp, 6);
    EXPECT_EQ(r.gem, 40) << "10 gems each, whatever the table's gemreward";
    auto p = BookRule::ProgressOf(r, t, Book::Skill);
    ASSERT_TRUE(p);
    // At the top level there is no next row, so required is empty and the gauge stays at 0.
    EXPECT_FALSE(p->required);
    EXPECT_EQ(p->fill, 0);
    EXPECT_NEAR(p->effect, 0.2f, 1e-6);
}

TEST(BookLevels, ProgressGaugeAndARecordOutsideTheTable) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.artifactBookExp = 2;
    auto p = BookRule::ProgressOf(r, t, Book::Artifact);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->level, 1);
    // The gauge is experience over requirement, 2 / 5 = 0.4. The effect is the factor minus 1,
    // exactly 0 at level 1.
    EXPECT_EQ(*p->required, 5);
    EXPECT_FLOAT_EQ(p->fill, 0.4f);
    EXPECT_EQ(p->effect, 0);
    // Levels count from 1, so 0 matches no row. Entry 1 could otherwise be registered, which shows
    // that the level is tested before anything is written.
    r.artifactBookLevel = 0;
    EXPECT_FALSE(BookRule::ProgressOf(r, t, Book::Artifact));
    EXPECT_FALSE(BookRule::Register(r, t, Book::Artifact, 1)) << "a level outside the table changes nothing";
    EXPECT_EQ(r.artifact_BookList[1], 0);
    EXPECT_EQ(r.gem, 0);
}

TEST(BookLevels, PowerRisesWithTheBookLevel) {
    DesignTables t = Fixture();
    UserRecord r = Record();
    r.tip_BookList = {0, 0, 0, 0, 0};
    // Copies the record's part into a new UserData on each call, so the stats are computed from
    // the current r without leftovers.
    auto power = [&] {
        UserData user;
        static_cast<UserRecord&>(user) = r;
        PlayerStats stats;
        EXPECT_TRUE(stats.Compute(user, t));
        return stats.calAttackDamage;
    };
    EXPECT_FLOAT_EQ(power(), 100);
    // Five tips bring the 5 points that level 2 needs. The other two books stay at level 1 with
    // factor 1.0, so only the tip book moves the damage.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(BookRule::Register(r, t, Book::Tip, i));
    EXPECT_EQ(r.tipBookLevel, 2);
    EXPECT_FLOAT_EQ(power(), 105);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(BookRule::CanRegister(r, Book::Tip, i)) << "tip " << i;
}

}  // namespace
