// The hub's power figure and the battle player's starting stats come from one calculation: the same base
// figures (BaseStats) and the same effects (StatEffects) over the same record, whatever the levels,
// books, equipped artifacts and awakening levels.
#include <gtest/gtest.h>

#include "battle/player/Player.h"
#include "core/UserData.h"
#include "rules/BaseStats.h"
#include "rules/PlayerStats.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

// Computes the player's stats twice from one UserData record and compares them: once as the hub
// does, through PlayerStats::Compute, and once by creating a battle player and letting it start.
// The fixture fills the design tables with small rows of its own, and each case then sets levels,
// books, equipped artifacts and awakenings. The record has to be complete before either side is
// computed, since both read it. Where a case has no effects, both attack figures are also held
// against BaseStats::Combine. In the equipped list, -1 is an empty slot.
struct StatsCase {
    const char* name;
    int characterLevel, artifactBook, skillBook, tipBook;
    std::vector<int> equipped;
    std::vector<int> awakening;
};

// The first row of each level table holds 1, and the later rows hold values that differ from table
// to table, so a growth figure read from the wrong row or table shows up as a disagreement.
class StatsAgreementTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        CharacterLevelTableData l1, l2, l3;
        l1.attackdamagegrowthvalue = 1, l2.attackdamagegrowthvalue = 1.3f, l3.attackdamagegrowthvalue = 1.77f;
        tables->characterLevelTable.dataArray = {l1, l2, l3};
        ArtifactBookLevelTableData a1, a2;
        a1.buffamount = 1, a2.buffamount = 1.13f;
        tables->artifactBookLevelTable.dataArray = {a1, a2};
        SkillBookLevelTableData s1, s2;
        s1.buffamount = 1, s2.buffamount = 1.07f;
        tables->skillBookLevelTable.dataArray = {s1, s2};
        TipBookLevelTableData t1, t2;
        t1.buffamount = 1, t2.buffamount = 1.21f;
        tables->tipBookLevelTable.dataArray = {t1, t2};
        auto artifact = [](const char* type, float v, const char* sub, float sv) {
            ArtifactTableData a;
            a.type = type, a.value = {v}, a.subtype = sub, a.subvalue = {sv};
            return a;
        };
        // Each artifact carries a main effect and a sub-effect, so equipping one tests both. The
        // last one's subtype names none of the stats compared below, and the two sides must still
        // agree with it equipped.
        tables->artifactTable.dataArray = {
            artifact("Stats_DamageMultiplier", 0.3f, "Mirtlet_NormalMissileCount", 1),
            artifact("Stats_MapHp", 4, "Mirtlet_RotationMissileCount", 2),
            artifact("Stats_MaxStamina", 6, "Mirtlet_RotationSpeedCount", 1),
            artifact("GetMoreItem", 0.05f, "Mirtlet_Unknown", 1)};
        auto ability = [](const char* type, std::vector<float> values, float bonus) {
            AwakeningTableData a;
            // The order matters: the list is moved into the row first, and the maximum is then
            // counted from the row, because the parameter may be empty after the move.
            a.type = type, a.value = std::move(values), a.maxcount = int(a.value.size()),
            a.maxcountbonus = bonus;
            return a;
        };
        // The number of values is the highest level: 2, 3 and 1 here. Levels {1, 3, 1} therefore
        // put the first ability below its maximum and the other two at it, where maxcountbonus
        // comes into question.
        tables->awakeningTable.dataArray = {ability("Stats_CriticalChance", {0.01f, 0.02f}, 1.5f),
                                            ability("Stats_Dodge", {0.02f, 0.04f, 0.06f}, 1.25f),
                                            ability("Stats_CriticalDamage", {0.1f}, 1.1f)};
    }

    // The battle player of a new stage over the record as it stands.
    Player* StartBattlePlayer() {
        Player* fresh = BattleTemplates::CreatePlayer(parents);
        // Both references must point to the new player before the frame runs, otherwise the
        // manager would still hold the previous case's player while this one starts.
        gm->Player = fresh->gameObject();
        gm->player = fresh;
        Frames(1);
        return fresh;
    }
};

TEST_F(StatsAgreementTest, HubPowerAndBattleStartAgree) {
    const StatsCase cases[] = {
        {"a new player", 1, 1, 1, 1, {-1, -1, -1, -1}, {0, 0, 0}},
        {"levels and books", 3, 2, 2, 2, {-1, -1, -1, -1}, {0, 0, 0}},
        {"one artifact of each kind", 2, 2, 1, 2, {0, 1, 2, 3}, {0, 0, 0}},
        {"awakenings below and at their maximum", 2, 1, 2, 1, {-1, -1, -1, -1}, {1, 3, 1}},
        {"everything at once", 3, 2, 2, 2, {0, 1, -1, 3}, {2, 2, 1}},
    };
    UserData* user = UserData::Instance();
    for (const StatsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels count from 1 and table rows from 0, so character level 3 stands for row 2, with
        // growth 1.77. A level of 0 would index outside the table below.
        user->characterLevel = c.characterLevel;
        user->artifactBookLevel = c.artifactBook;
        user->skillBookLevel = c.skillBook;
        user->tipBookLevel = c.tipBook;
        // Entries are artifact table rows, and an empty slot may stand between used ones, as in
        // {0, 1, -1, 3}.
        user->artifact_Use = c.equipped;
        user->awakening_Level = c.awakening;

        // A new object for each case, so no effect of the previous record carries over. Compute
        // reports failure by its result, and the test stops there rather than compare unfilled
        // figures.
        PlayerStats hub;
        ASSERT_TRUE(hub.Compute(*user, *tables));
        Player* battle = StartBattlePlayer();

        // Without effects both sides hold exactly the shared base figures.
        BaseStats base = BaseStats::Combine(
            tables->characterTable.dataArray[0],
            tables->characterLevelTable.dataArray[size_t(c.characterLevel - 1)].attackdamagegrowthvalue,
            tables->artifactBookLevelTable.dataArray[size_t(c.artifactBook - 1)].buffamount,
            tables->skillBookLevelTable.dataArray[size_t(c.skillBook - 1)].buffamount,
            tables->tipBookLevelTable.dataArray[size_t(c.tipBook - 1)].buffamount);
        // True for the first two cases. Levels and books do not count as effects, since they are
        // already part of the base figures.
        bool plain =
            c.equipped == std::vector<int>{-1, -1, -1, -1} && c.awakening == std::vector<int>{0, 0, 0};
        if (plain) {
            // Exact equality, unlike the comparisons below that allow for rounding: with no
            // effects, both sides must hold the very result of Combine, so even the same formula
            // evaluated in another order could fail.
            EXPECT_EQ(hub.calAttackDamage, base.attackDamage);
            EXPECT_EQ(battle->AttackDamage(), base.attackDamage);
        }
        EXPECT_FLOAT_EQ(battle->AttackDamage(), hub.calAttackDamage) << "the hub's power figure";
        EXPECT_FLOAT_EQ(battle->MaxHp(), hub.calHp);
        EXPECT_FLOAT_EQ(battle->MaxStamina(), hub.maxStamina);
        EXPECT_FLOAT_EQ(battle->CriticalChance(), hub.criticalChance);
        EXPECT_FLOAT_EQ(battle->CriticalDamage(), hub.criticalDamage);
        EXPECT_FLOAT_EQ(battle->add_Stats_Dodge, hub.add_Stats_Dodge);
        EXPECT_FLOAT_EQ(battle->add_GetMoreItem, hub.add_GetMoreItem);
        // These three counters are fed by the artifacts' sub-effects, so they show whether both
        // sides apply the subtype as well as the main type.
        EXPECT_FLOAT_EQ(battle->NormalMissileCount(), hub.normalMissileCount);
        EXPECT_FLOAT_EQ(battle->RotationMissileCount(), hub.rotationMissileCount);
        EXPECT_FLOAT_EQ(battle->RotationSpeedCount(), hub.rotationSpeedCount);
    }
}

}  // namespace
