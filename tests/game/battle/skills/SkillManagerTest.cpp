// The skill runner: the slots it makes, each acting kind's cooldown timeline and effect, the shield's
// charges against the player's damage gate, and the stop at the end of the battle.
#include <gtest/gtest.h>

#include "battle/skills/PoisonFart.h"
#include "battle/skills/Thunder.h"
#include "core/ColorManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/game/battle/SkillFixture.h"

using namespace engine;

namespace {

using SkillManagerTest = SkillFixture;

constexpr double kEps = 0.1;  // around a moment of the timeline, in game seconds

TEST_F(SkillManagerTest, NoEquippedSkillEmptiesTheSlotHolderAndStartsNothing) {
    GameObject* stale = GameObject::Create("OldSlot", &scene->SkillUseSlot->transform());
    GameObject::Create("Inner", &stale->transform());
    StartSkills({});
    RunUntil(10);
    EXPECT_EQ(SlotCount(), 0);
    EXPECT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 0);
    EXPECT_EQ(Named(player->SlowRotationObject.Get(), "PoisonFart(Clone)"), 0);
    EXPECT_EQ(parents.effect->transform().childCount(), 0);
}

TEST_F(SkillManagerTest, AnInertOrUnknownSkillGetsNoSlotAndNoRoutine) {
    tables->skillTable.dataArray.push_back(SkillRow(6, "Lasers", 1, 1, {1}, {1}));
    user->skill_Level.push_back(1);
    StartSkills({kMeteor, 6, 99});  // 99 is not in the table: skipped with a log line
    RunUntil(3.5);
    EXPECT_EQ(SlotCount(), 0);
}

// Cooldown 2, effect time 1: the ring stands from 5 s to 6 s after the start, then from 8 s to 9 s.
TEST_F(SkillManagerTest, ThornRingComesAfterTheCooldownAndGoesAfterTheEffectTime) {
    StartSkills({kThorn});
    GameObject* holder = player->RotationObject.Get();
    const struct {
        double at;
        int rings;
    } timeline[] = {{3 + 2 - kEps, 0}, {3 + 2 + kEps, 1}, {3 + 3 - kEps, 1}, {3 + 3 + kEps, 0},
                    {3 + 5 - kEps, 0}, {3 + 5 + kEps, 1}, {3 + 6 + kEps, 0}};
    for (const auto& step : timeline) {
        RunUntil(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(Named(holder, "ElectricThorn(Clone)"), step.rings);
    }
}

TEST_F(SkillManagerTest, ThornRingKillsANormalMonsterOnTouchAndSparesABoss) {
    StartSkills({kThorn});
    GameObject* monster = Target({5, 0, 0});
    GameObject* boss = Target({-5, 0, 0}, 2, true);
    RunUntil(3 + 2 + kEps);
    float bossHp = HpOf(boss);
    ASSERT_GT(bossHp, 0);
    // Both walk into the ring (and stay clear of the player's own touch).
    Ref<GameObject> monsterRef = monster;
    monster->transform().SetPosition({1.3f, 0, 0});
    boss->transform().SetPosition({-1.3f, 0, 0});
    RunUntil(3 + 2 + 3 * kEps);
    EXPECT_FALSE(monsterRef.Get());
    EXPECT_EQ(gm->MonsterKillCount(), 1);
    EXPECT_FLOAT_EQ(HpOf(boss), bossHp);
}

// The countdown is in whole seconds from the cooldown: 2.5 shows 2.5, 1.5 and 0.5, then the active frame.
TEST_F(SkillManagerTest, TheSlotCountsTheCooldownDownAndMarksTheEffectTime) {
    user->skill_Level[kThorn] = 2;  // cooldown 2.5
    StartSkills({kThorn});
    RunUntil(3 + kEps);
    ASSERT_EQ(SlotCount(), 1);
    SkillSlot* slot = SlotAt(0);
    EXPECT_EQ(slot->skillIndex, kThorn);
    const struct {
        double at;
        const char* text;
        bool active;
    } timeline[] = {{3 + kEps, "2.5", false}, {4 + kEps, "1.5", false}, {5 + kEps, "0.5", false},
                    {6 + kEps, "", true},     {7 - kEps, "", true},     {7 + kEps, "2.5", false}};
    for (const auto& step : timeline) {
        RunUntil(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(slot->Label_CoolTime->text, step.text);
        EXPECT_EQ(slot->Image_CategoryFrame->color, ColorManager::SkillActiveColor(step.active));
    }
}

// Cooldown 2, effect time 1, charges 2: the bubble shows at 5 s, the charges arrive at 6 s and replace
// what was left instead of adding to it.
TEST_F(SkillManagerTest, ShieldChargesArriveAfterTheEffectTimeAndReplaceTheOldCount) {
    StartSkills({kShield});
    player->shieldCount = 1;
    RunUntil(3 + 2 + kEps);
    EXPECT_TRUE(FindGameObject("ShieldEffect"));
    EXPECT_FLOAT_EQ(player->shieldCount, 1);
    RunUntil(3 + 3 + kEps);
    EXPECT_FLOAT_EQ(player->shieldCount, 2);
    // The gate spends the charges; the last one takes the bubble with it.
    Play();
    player->hp = player->maxHp = 5;
    player->Hp(4);
    player->Hp(3);
    EXPECT_FLOAT_EQ(player->Hp(), 5);
    EXPECT_FLOAT_EQ(player->shieldCount, 0);
    Frames(1);
    EXPECT_FALSE(FindGameObject("ShieldEffect"));
    player->Hp(3);
    EXPECT_FLOAT_EQ(player->Hp(), 3);
}

TEST_F(SkillManagerTest, ANewShieldReplacesTheOldBubbleOneEffectTimeLater) {
    StartSkills({kShield});
    RunUntil(3 + 2 + kEps);
    Ref<GameObject> first = FindGameObject("ShieldEffect");
    ASSERT_TRUE(first);
    RunUntil(3 + 5 + kEps);  // the second activation
    EXPECT_TRUE(first.Get());
    RunUntil(3 + 6 + kEps);
    EXPECT_FALSE(first.Get());
    EXPECT_TRUE(FindGameObject("ShieldEffect"));
}

// Range 3, factor 2 on a deal of 10: 20 to every monster or boss within 3 (inclusive), once per cycle.
TEST_F(SkillManagerTest, ElectricBombHitsEverythingWithinItsRangeOnce) {
    StartSkills({kBomb});
    GameObject* inside = Target({3, 0, 0});
    GameObject* outside = Target({0, -3.01f, 0});
    GameObject* boss = Target({0, 2, 0}, 2, true);
    RunUntil(3 + 2 - kEps);
    float full = HpOf(inside);
    ASSERT_FLOAT_EQ(full, 45);
    float bossFull = HpOf(boss);
    RunUntil(3 + 2 + kEps);
    EXPECT_FLOAT_EQ(HpOf(inside), full - 20);
    EXPECT_FLOAT_EQ(HpOf(outside), full);
    EXPECT_FLOAT_EQ(HpOf(boss), bossFull - 20);
    EXPECT_EQ(Named(manager->gameObject(), "ElectricBomb(Clone)"), 1);
    RunUntil(3 + 2.5 + kEps);
    EXPECT_EQ(Named(manager->gameObject(), "ElectricBomb(Clone)"), 0);
    EXPECT_FLOAT_EQ(HpOf(inside), full - 20);
    // The next blast: cooldown 2 after the undo.
    RunUntil(3 + 4.5 + kEps);
    EXPECT_FLOAT_EQ(HpOf(inside), full - 40);
}

TEST_F(SkillManagerTest, FindObjectsInRangeIncludesTheEdge) {
    StartSkills({});
    GameObject* edge = GameObject::Create("Edge");
    edge->tag = "Monster";
    edge->transform().SetPosition({3, 0, 0});
    GameObject* past = GameObject::Create("Past");
    past->tag = "Monster";
    past->transform().SetPosition({3.01f, 0, 0});
    std::vector<GameObject*> found = manager->FindObjectsInRange("Monster", 3);
    EXPECT_NE(std::find(found.begin(), found.end(), edge), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), past), found.end());
}

// The cloud takes its damage from the deal at the moment it appears: 0.5 x 10.
TEST_F(SkillManagerTest, PoisonCloudLivesOneEffectTimeWithTheDealOfItsMoment) {
    StartSkills({kPoison});
    RunUntil(3 + 2 + kEps);
    GameObject* holder = player->SlowRotationObject.Get();
    ASSERT_EQ(Named(holder, "PoisonFart(Clone)"), 1);
    PoisonFart* cloud = holder->transform().GetChild(0)->gameObject()->GetComponent<PoisonFart>();
    EXPECT_FLOAT_EQ(cloud->damage, 5);
    player->actualDeal = 100;
    EXPECT_FLOAT_EQ(cloud->damage, 5);
    RunUntil(3 + 4 + kEps);
    EXPECT_EQ(Named(holder, "PoisonFart(Clone)"), 0);
}

// Three strikes, effect time 2, cooldown 2: strikes at 5, 7 and 9 s, one more effect time of rest, so the
// next cycle's cooldown starts at 13 s and the fourth strike comes at 15 s; the slot stays active 8 s.
TEST_F(SkillManagerTest, ThunderStrikesOncePerEffectTimeAndRestsOneMore) {
    StartSkills({kThunder});
    const struct {
        double at;
        int strikes;
    } timeline[] = {{5 - kEps, 0}, {5 + kEps, 1},  {6.5, 0},       {7 + kEps, 1}, {9 + kEps, 1},
                    {10.5, 0},     {13 + kEps, 0}, {15 - kEps, 0}, {15 + kEps, 1}};
    for (const auto& step : timeline) {
        RunUntil(step.at);
        SCOPED_TRACE(step.at);
        EXPECT_EQ(Named(parents.effect, "Thunder(Clone)"), step.strikes);
    }
    // Every strike landed within 2 units of the player and carries 1.5 x the deal.
    GameObject* strike = parents.effect->transform().GetChild(0)->gameObject();
    EXPECT_LE(Vec3::Distance(strike->transform().position(), player->transform().position()), 2.0001f);
    EXPECT_FLOAT_EQ(strike->GetComponent<Thunder>()->damage, 15);
    SkillSlot* slot = SlotAt(0);
    RunUntil(15 + 7.5);
    EXPECT_EQ(slot->Image_CategoryFrame->color, ColorManager::SkillActiveColor(true));
    RunUntil(23 + kEps);
    EXPECT_EQ(slot->Image_CategoryFrame->color, ColorManager::SkillActiveColor(false));
}

// At End the routines stop and what a skill has on the field goes with them: no ring, no cloud, no new act.
TEST_F(SkillManagerTest, EverySkillStopsAndLeavesTheFieldAtEnd) {
    StartSkills({kThorn, kPoison});
    RunUntil(3 + 2 + kEps);
    ASSERT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 1);
    ASSERT_EQ(Named(player->SlowRotationObject.Get(), "PoisonFart(Clone)"), 1);
    gm->SetGameState(GameState::End);
    RunUntil(3 + 2 + 3 * kEps);
    EXPECT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 0);
    EXPECT_EQ(Named(player->SlowRotationObject.Get(), "PoisonFart(Clone)"), 0);
    size_t routines = e.routineCount();
    RunUntil(30);
    EXPECT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 0);
    EXPECT_EQ(Named(player->SlowRotationObject.Get(), "PoisonFart(Clone)"), 0);
    EXPECT_LE(e.routineCount(), routines);
}

TEST_F(SkillManagerTest, TheStageLoopsStopOfTheManagersRoutinesAlsoClearsTheField) {
    StartSkills({kThorn});
    RunUntil(3 + 2 + kEps);
    ASSERT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 1);
    // What the stage loop does at an ending: every routine of the manager stops, then the state is End.
    manager->StopAllRoutines();
    gm->SetGameState(GameState::End);
    RunUntil(3 + 2 + 3 * kEps);
    EXPECT_EQ(Named(player->RotationObject.Get(), "ElectricThorn(Clone)"), 0);
}

}  // namespace
