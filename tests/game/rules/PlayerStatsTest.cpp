/*
 * Checks how PlayerStats turns a user record and the design tables into the player's figures, and
 * when Temp_PlayerStats announces a change of attack damage. Most tests use a small table set
 * whose factors differ, so a skipped or doubled factor shows in the result. Float results are
 * largely compared exactly, which makes the order of the multiplications part of the contract. The
 * last test runs over the shipped tables instead.
 */
#include <gtest/gtest.h>

#include "common/MessageTemplates.h"
#include "core/DesignTables.h"
#include "core/UserData.h"
#include "hub/Temp_PlayerStats.h"

namespace {

// Small tables: one character, two levels, two book levels, three artifacts and two abilities.
DesignTables Fixture() {
    DesignTables t;
    CharacterTableData c;
    c.hp = 5;
    c.attackdamage = 10;
    c.attackspeed = 1.2f;
    c.movementspeed = 3.5f;
    c.stamina = 30;
    c.staminarestore = 5;
    c.criticalchance = 0.05f;
    c.criticaldamage = 1.5f;
    t.characterTable.dataArray = {c};
    CharacterLevelTableData l1, l2;
    // Level 1 is neutral at 1.0, so only a higher character level shows this factor: 10 becomes 13
    // at level 2.
    l1.attackdamagegrowthvalue = 1.0f;
    l2.attackdamagegrowthvalue = 1.3f;
    l2.hpgrowthvalue = 9;  // never used
    t.characterLevelTable.dataArray = {l1, l2};
    ArtifactBookLevelTableData a1, a2;
    a1.buffamount = 1.0f;
    a2.buffamount = 1.05f;
    t.artifactBookLevelTable.dataArray = {a1, a2};
    SkillBookLevelTableData s1;
    s1.buffamount = 1.1f;
    t.skillBookLevelTable.dataArray = {s1};
    TipBookLevelTableData p1;
    p1.buffamount = 1.2f;
    t.tipBookLevelTable.dataArray = {p1};
    // Each artifact carries a main effect and a second one, both with a single value.
    auto artifact = [](const char* type, float v, const char* sub, float sv) {
        ArtifactTableData a;
        a.type = type;
        a.value = {v};
        a.subtype = sub;
        a.subvalue = {sv};
        return a;
    };
    t.artifactTable.dataArray = {artifact("Stats_DamageMultiplier", 0.1f, "Mirtlet_NormalMissileCount", 1),
                                 artifact("Stats_DamageMultiplier", 0.2f, "Mirtlet_RotationSpeedCount", 2),
                                 artifact("Stats_MapHp", 2, "Unknown", 5)};
    AwakeningTableData crit, boss;
    crit.type = "Stats_CriticalChance";
    // One entry per awakening level, and each is the total at that level. The bonus joins in only
    // when maxcount is reached.
    crit.value = {0.01f, 0.02f, 0.03f};
    crit.maxcount = 3;
    crit.maxcountbonus = 1.5f;
    boss.type = "BossMoreDamage";
    boss.value = {0.1f, 0.2f};
    boss.maxcount = 2;
    boss.maxcountbonus = 1.1f;
    t.awakeningTable.dataArray = {crit, boss};
    return t;
}

void Record(UserData& u) {
    u.characterLevel = 1;
    u.artifactBookLevel = u.skillBookLevel = u.tipBookLevel = 1;
    // -1 marks an empty part, so no artifact effect applies until a test fills one.
    u.artifact_Use = {-1, -1, -1, -1};
    u.awakening_Level = {0, 0};
}

}  // namespace

TEST(PlayerStats, ANewPlayerHasTheBaseRowTimesTheLevelAndBookFactors) {
    DesignTables t = Fixture();
    UserData u;
    Record(u);
    PlayerStats s;
    ASSERT_TRUE(s.Compute(u, t));
    float expected = 10.f;
    // Multiplying step by step repeats the rounding of each float operation. Folding it into one
    // constant, 13.2, could differ in the last bit and fail the exact comparison.
    expected = expected * 1.0f;
    expected = expected * 1.0f;
    expected = expected * 1.1f;
    expected = expected * 1.2f;
    EXPECT_EQ(s.attackDamage, expected);
    EXPECT_EQ(s.calAttackDamage, expected);
    EXPECT_EQ(s.maxHp, 5.f);
    EXPECT_EQ(s.calHp, 5.f);
    EXPECT_EQ(s.normalMissileCount, 1.f);
    EXPECT_EQ(s.attackSpeed, 1.2f);
    EXPECT_EQ(s.staminsRestore, 5.f);
    EXPECT_EQ(s.buffAmount_Tip, 1.2f);
}

TEST(PlayerStats, ArtifactsAndAwakeningsApplyInTheirOrder) {
    DesignTables t = Fixture();
    UserData u;
    Record(u);
    u.characterLevel = 2;
    u.artifactBookLevel = 2;
    u.artifact_Use = {0, 1, 2, -1};
    u.awakening_Level = {3, 1};  // the first at its maximum, the second one below
    PlayerStats s;
    ASSERT_TRUE(s.Compute(u, t));
    // The two multipliers add up to 1 + 0.1 + 0.2 = 1.3; multiplying them would give 1.32.
    EXPECT_FLOAT_EQ(s.damageMultiplier, 1.3f);
    // The base of 5 plus 2 from the third artifact. Its second effect has an unknown type and is
    // ignored without failing the computation.
    EXPECT_EQ(s.maxHp, 7.f);
    EXPECT_EQ(s.normalMissileCount, 2.f);
    EXPECT_EQ(s.rotationSpeedCount, 2.f);
    // Level 3 takes the third value alone, 0.03, and not the sum of all three.
    EXPECT_EQ(s.criticalChance, 0.05f + 0.03f);
    // Level 1 of 2 is below the maximum, so the bonus of 1.1 must not enter the attack damage
    // below.
    EXPECT_EQ(s.multiplier_BossMoreDamage, 1.f + 0.1f);
    // The maximum bonus multiplies before the damage multiplier, all in floats in the written order.
    float expected = 10.f;
    expected = expected * 1.3f;
    expected = expected * 1.05f;
    expected = expected * 1.1f;
    expected = expected * 1.2f;
    // The maximum bonus of the critical chance awakening raises attack damage, not the chance. The
    // whole chain comes to about 35.14.
    expected = expected * 1.5f;
    float multiplier = 1.f;
    multiplier += 0.1f;
    multiplier += 0.2f;
    expected = expected * multiplier;
    EXPECT_EQ(s.attackDamage, expected);
}

TEST(PlayerStats, ARecordOutsideTheTablesChangesNothing) {
    DesignTables t = Fixture();
    UserData u;
    Record(u);
    // Character levels count from 1, so 0 has no row. Compute must report it and leave the stats
    // at their initial zeros.
    u.characterLevel = 0;
    PlayerStats s;
    EXPECT_FALSE(s.Compute(u, t));
    EXPECT_EQ(s.attackDamage, 0.f);
}

TEST(Temp_PlayerStats, OnlyAChangeAfterTheFirstRunAsksForTheMessage) {
    DesignTables t = Fixture();
    UserData u;
    Record(u);
    Temp_PlayerStats stats;
    // The record and tables are handed over by address and read again at each update, so both must
    // outlive stats. That is how the later level change is noticed.
    stats.Use(&u, &t);
    std::vector<std::pair<float, float>> messages;
    stats.onAttackDamageChanged = [&](float value, float change) { messages.push_back({value, change}); };
    // The first run only sets the reference value. Reporting here would announce the jump from
    // zero as a gain.
    stats.PlayerStatsUpdate();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stats.lastAttackDamage, stats.attackDamage);
    stats.PlayerStatsUpdate();
    EXPECT_TRUE(messages.empty());
    float before = stats.attackDamage;
    u.characterLevel = 2;
    stats.PlayerStatsUpdate();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, stats.attackDamage);
    // The message carries the new value and the difference: 13.2 rises to 17.16, a change of about
    // 3.96.
    EXPECT_EQ(messages[0].second, stats.attackDamage - before);
    EXPECT_EQ(stats.lastAttackDamage, stats.attackDamage);
}

// The shipped tables: every character level-up the hub can sell moves the power figure the hub shows, and
// its change message names the same gain as the two figures it shows (never "(+0)", never "29 (+1)"
// after 27), whatever the level.
TEST(PlayerStats, EveryCharacterLevelUpOfTheShippedTablesShowsAGain) {
    std::shared_ptr<const DesignTables> t = DesignTables::Load(DesignTables::DefaultDirectory());
    ASSERT_TRUE(t);
    UserData u;
    u.artifactBookLevel = u.skillBookLevel = u.tipBookLevel = 1;
    u.artifact_Use = {-1, -1, -1, -1};
    // One zero per awakening row of the loaded tables, so the record fits however many rows they
    // have.
    u.awakening_Level.assign(t->awakeningTable.dataArray.size(), 0);
    PlayerStats before, after;
    u.characterLevel = 1;
    ASSERT_TRUE(before.Compute(u, *t));
    int levels = static_cast<int>(t->characterLevelTable.dataArray.size());
    ASSERT_GT(levels, 1);
    for (int level = 2; level <= levels; ++level) {
        u.characterLevel = level;
        ASSERT_TRUE(after.Compute(u, *t));
        float change = after.calAttackDamage - before.calAttackDamage;
        std::string text = MessageTemplates::AttackDamageChangeText(after.calAttackDamage, change);
        // The cast drops the fraction, as the shown figure does. From 27.9 to 29.1 the real change
        // is 1.2, yet the figures read 27 and 29, so the text has to say (+2).
        long long shownBefore = static_cast<long long>(before.calAttackDamage);
        long long shownAfter = static_cast<long long>(after.calAttackDamage);
        ASSERT_GE(shownAfter - shownBefore, 1) << "level " << level << ": " << text;
        ASSERT_NE(text.find("(+" + std::to_string(shownAfter - shownBefore) + ")"), std::string::npos)
            << "level " << level << " after " << shownBefore << ": " << text;
        // Each level is measured against the one just below it, so a single flat step in the table
        // is enough to fail.
        before = after;
    }
}
