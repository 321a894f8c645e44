// The awakening levels at the battle's start: each raised ability adds its level's value to a stat, and
// an ability at its maximum level also multiplies attack damage by its bonus.
#include <gtest/gtest.h>

#include <functional>

#include "battle/player/AwakeningManager.h"
#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "tests/game/battle/player/StatusPanelFixture.h"

using namespace engine;

namespace {

// Each case runs the awakening set-up on a new player against a small table of its own, then
// compares the player's stats and the status lines with the expected ones. Levels and table rows
// are matched by position, so the order of the rows and of each case's ten levels must stay in
// step.
class AwakeningEffectTest : public StatusPanelFixture {
protected:
    // values holds one entry per level, the first for level 1; bonus counts only once the level
    // reaches maxcount.
    static AwakeningTableData Ability(const char* type, std::vector<float> values, int maxcount,
                                      float bonus) {
        AwakeningTableData a;
        a.type = type;
        a.value = std::move(values);
        a.maxcount = maxcount;
        a.maxcountbonus = bonus;
        return a;
    }

    void SetUp() override {
        StatusPanelFixture::SetUp();
        // Most rows have a maxcount of 6 but only two values, so the cases raise them without
        // meeting their bonus. The first two rows and the last can reach their maximum.
        tables->awakeningTable.dataArray = {
            Ability("Stats_CriticalChance", {0.01f, 0.02f, 0.03f}, 3, 1.5f),
            Ability("ItemBuff_Hp", {0.5f, 1}, 2, 1.1f),
            Ability("Stats_Dodge", {0.01f, 0.02f}, 6, 1.05f),
            Ability("ItemBuff_Stamina", {0.1f, 0.2f}, 6, 1.05f),
            Ability("Stats_CriticalDamage", {0.05f, 0.1f}, 6, 1.05f),
            Ability("Stats_MovementSpeed", {0.02f, 0.04f}, 6, 1.05f),
            Ability("InstantDeath", {0.005f, 0.01f}, 6, 1.05f),
            Ability("ItemGetRange", {0.1f, 0.2f}, 6, 1.05f),
            Ability("BossMoreDamage", {0.05f, 0.1f}, 6, 1.1f),
            Ability("Stats_Unknown", {1}, 1, 2),
        };
    }

    // The levels are all zero while the player is created and are filled in only afterwards. With
    // the real levels in place earlier, the player's own start could apply them before the
    // explicit call does, and every effect would count twice.
    Player* StartWith(std::vector<int> levels) {
        user->awakening_Level = std::vector<int>(10, 0);
        Player* fresh = FreshPlayer();
        user->awakening_Level = std::move(levels);
        AwakeningManager::InitializeFor(*fresh);
        return fresh;
    }
};

struct AwakeningCase {
    const char* name;
    std::vector<int> levels;
    // Gets the player after the awakenings have been applied.
    std::function<void(const Player&)> check;
    // The complete status text in table order; an ability at level 0 adds no line.
    std::vector<std::string> lines;
};

TEST_F(AwakeningEffectTest, RaisedAbilitiesAddTheirLevelsValueAndMaxedOnesMultiplyAttack) {
    const AwakeningCase cases[] = {
        {"nothing raised",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
             EXPECT_FLOAT_EQ(p.CriticalChance(), 0.05f);
         },
         {}},
        {"one level below the maximum: its value, no bonus",
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Player& p) {
             // Level 2 takes the second value, 0.02, alone: the values of lower levels are not
             // summed.
             EXPECT_FLOAT_EQ(p.CriticalChance(), 0.05f + 0.02f);
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
         },
         {"Stats_CriticalChance 0.02"}},
        {"at the maximum: the last value and the bonus",
         {3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.CriticalChance(), 0.05f + 0.03f);
             // Level 3 equals maxcount, so 10 x 1.5 = 15. The bonus writes no status line of its
             // own.
             EXPECT_FLOAT_EQ(p.AttackDamage(), 15);
             EXPECT_FLOAT_EQ(p.ActualDeal(), 15);
         },
         {"Stats_CriticalChance 0.03"}},
        {"two maxed abilities multiply by both bonuses",
         {3, 2, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Player& p) {
             // Level 2 is the maximum of the second row, so both bonuses apply: 10 x 1.5 x 1.1 =
             // 16.5.
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10 * 1.5f * 1.1f);
             EXPECT_FLOAT_EQ(p.add_ItemBuff_Hp, 1);
         },
         {"Stats_CriticalChance 0.03", "ItemBuff_Hp 1"}},
        {"every other stat at level 1",
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 0},
         [](const Player& p) {
             EXPECT_FLOAT_EQ(p.add_Stats_Dodge, 0.01f);
             // The multiplier fields start at 1 and grow by the value, 1 + 0.1, while the add
             // fields hold the bare value.
             EXPECT_FLOAT_EQ(p.multiplier_ItemBuff_Stamina, 1.1f);
             EXPECT_FLOAT_EQ(p.CriticalDamage(), 1.55f);
             EXPECT_FLOAT_EQ(p.MovementSpeedMultiplier(), 1.02f);
             EXPECT_FLOAT_EQ(p.MovementSpeed(), 3.5f * 1.02f);
             EXPECT_FLOAT_EQ(p.add_InstantDeath, 0.005f);
             EXPECT_FLOAT_EQ(p.multiplier_ItemGetRange, 1.1f);
             EXPECT_FLOAT_EQ(p.multiplier_BossMoreDamage, 1.05f);
             // Level 1 of 6 is below the maximum, so none of these seven bonuses touches attack
             // damage.
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
         },
         {"Stats_Dodge 0.01", "ItemBuff_Stamina 0.1", "Stats_CriticalDamage 0.05", "Stats_MovementSpeed 0.02",
          "InstantDeath 0.005", "ItemGetRange 0.1", "BossMoreDamage 0.05"}},
        {"an unknown kind changes no stat but its maximum still multiplies",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         [](const Player& p) { EXPECT_FLOAT_EQ(p.AttackDamage(), 20); },
         {"Stats_Unknown 1"}},
        {"a level past the row's values is skipped",
         {0, 5, 0, 0, 0, 0, 0, 0, 0, 0},
         [](const Player& p) {
             // Level 5 has no entry among the row's two values. Neither a value nor the 1.1 bonus
             // is applied, although 5 is above the maxcount of 2.
             EXPECT_FLOAT_EQ(p.add_ItemBuff_Hp, 0);
             EXPECT_FLOAT_EQ(p.AttackDamage(), 10);
         },
         {}},
    };
    for (const AwakeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = StartWith(c.levels);
        c.check(*p);
        EXPECT_EQ(Lines(), c.lines);
        DestroyImmediate(p->gameObject());
        // The old lines must go, or the next case would read them along with its own. The loop
        // walks a copy of the child list because destroying a child changes the list itself.
        for (Transform* t : std::vector<Transform*>(status->transform().children()))
            DestroyImmediate(t->gameObject());
    }
}

}  // namespace
