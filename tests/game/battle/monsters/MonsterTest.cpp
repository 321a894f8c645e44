// Monsters: the set-up from the table and the monster level, the hit rule with its damage numbers and
// flash, the one-point monster, and every way of dying (kill, leash, goal, touch) with what each leaves.
#include <gtest/gtest.h>

#include "battle/effects/WalkBob.h"
#include "battle/field/Goal.h"
#include "battle/monsters/NormalMonster.h"
#include "battle/monsters/SpeedMonster.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Label.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

class MonsterTest : public FieldFixture {
protected:
    std::string LastLabelText() {
        GameObject* label = nullptr;
        for (Transform* t : parents.damageLabel->transform().children())
            if (t->gameObject()->activeInHierarchy()) label = t->gameObject();
        if (!label) return "<none>";
        return label->GetComponentInChildren<Label>()->text;
    }
    int GoldOnField() { return CountNamed(parents.item, "GoldPrefab(Clone)"); }
    int DeathEffects() { return CountNamed(parents.effect, "DieEffect(Clone)"); }
};

TEST_F(MonsterTest, SetUpFromTheRowAndTheMonsterLevel) {
    struct Case {
        int row, level;
        float maxHp, attack;
    } cases[] = {
        {0, 1, 7, 1},      // 7.9 x 1 truncated
        {0, 2, 15, 1.5f},  // 7.9 x 2 = 15.8 truncated; attack 1 x 1.5 keeps its fraction
        {3, 2, 4, 1.5f},   // the one-point monster gets no hit-point growth
        {4, 2, 60, 2.25f},
    };
    for (const Case& c : cases) {
        gm->MonsterLevel(c.level);
        Monster* m = SpawnAt(c.row, {2, 2, 0});
        Frames(1);
        EXPECT_FLOAT_EQ(m->MaxHp(), c.maxHp) << "row " << c.row << " level " << c.level;
        EXPECT_FLOAT_EQ(m->Hp(), c.maxHp);
        EXPECT_FLOAT_EQ(m->AttackDamage(), c.attack);
        EXPECT_EQ(parents.damageLabel->transform().childCount(), 0) << "no number when hit points rise";
        DestroyImmediate(m->gameObject());
    }
}

TEST_F(MonsterTest, HitsShowTruncatedLossesAndFlashUnlessTheyKill) {
    struct Case {
        float damage;
        const char* label;
        bool alive, flash;
    } cases[] = {
        {6.6f, "-6", true, true},  // leaves 0.4
        {0.7f, "-0", true, true},
        {7, "-7", false, false},  // exactly to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Monster* m = SpawnAt(0, {2, 2, 0});
        Ref<Monster> ref = m;
        Frames(1);
        m->Hp(m->Hp() - c.damage);
        EXPECT_EQ(LastLabelText(), c.label);
        EXPECT_EQ(m->Image->color == Color::Red(), c.flash);
        Frames(4);
        EXPECT_EQ(static_cast<bool>(ref), c.alive);
        if (c.alive) {
            EXPECT_EQ(m->Image->color, Color::White());
            DestroyImmediate(m->gameObject());
        }
    }
}

// The bar over a monster: hidden while it is unhurt, then its fill follows every hit (narrower and
// towards the left end), and it is laid out again when the monster is switched off and on, as a pooled
// one is.
TEST_F(MonsterTest, TheHealthBarFollowsEachHitAndHidesAtFullHealth) {
    Monster* m = SpawnAt(4, {2, 2, 0});
    Frames(2);
    Transform* bar = m->transform().Find("HpBar");
    ASSERT_NE(bar, nullptr);
    GameObject* back = bar->Find("Back")->gameObject();
    GameObject* fill = bar->Find("Fill")->gameObject();
    EXPECT_FALSE(back->activeSelf() || fill->activeSelf()) << "unhurt";

    const float full = m->MaxHp();
    for (float left : {0.75f, 0.5f, 0.5f, 0.25f}) {
        SCOPED_TRACE(left);
        m->Hp(full * left);
        Frames(1);
        EXPECT_TRUE(back->activeSelf() && fill->activeSelf());
        EXPECT_FLOAT_EQ(fill->transform().localScale().x, left);
        EXPECT_FLOAT_EQ(fill->transform().localPosition().x, -0.9f * (1 - left) / 2);
    }

    m->gameObject()->SetActive(false);
    fill->transform().SetLocalScale({0.5f, 1, 1});  // whatever happened to the bar while it was away
    m->Hp(full * 0.25f);
    m->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.25f) << "laid out again on coming back";
}

TEST_F(MonsterTest, CriticalAndSkillHitsTakeTheirOwnLabelsAndClearTheFlags) {
    Monster* m = SpawnAt(2, {2, 2, 0});
    Frames(1);
    m->isCritical = true;
    m->Hp(m->Hp() - 3);
    EXPECT_FALSE(m->isCritical);
    EXPECT_EQ(m->damageLabel->name, "CriticalDamageLabelPrefab(Clone)");
    m->isSkillDamage = true;
    m->isCritical = true;
    m->Hp(m->Hp() - 3);
    EXPECT_EQ(m->damageLabel->name, "SkillDamageLabelPrefab(Clone)");
    EXPECT_FALSE(m->isCritical || m->isSkillDamage);
}

TEST_F(MonsterTest, TheOnePointMonsterLosesExactlyOnePerHit) {
    Monster* m = SpawnAt(3, {2, 2, 0});
    Frames(1);
    m->Hp(m->Hp() - 100);
    EXPECT_FLOAT_EQ(m->Hp(), 3);
    EXPECT_EQ(LastLabelText(), "-1");
    m->Hp(0);  // an outright kill is a loss of one too
    EXPECT_FLOAT_EQ(m->Hp(), 2);
}

TEST_F(MonsterTest, AKillCountsDropsGoldAndShowsTheDeathEffect) {
    Monster* m = SpawnAt(0, {2, 2, 0});
    Frames(1);
    m->Hp(0);
    Frames(1);
    EXPECT_EQ(gm->MonsterKillCount(), 1);
    EXPECT_EQ(GoldOnField(), 1);
    EXPECT_EQ(DeathEffects(), 1);
}

TEST_F(MonsterTest, RemovalsWithoutAKillShowOnlyTheDeathEffect) {
    // Too far from the player.
    Monster* far = SpawnAt(0, {10.5f, 0, 0});
    // Walking into the goal.
    GameObject* goal = Instantiate(BattleTemplates::Goal(), nullptr, Vec3(-4, -4, 0));
    Monster* atGoal = SpawnAt(0, {-4, -4, 0});
    // Cleared with the field at the end of the stage.
    Monster* cleared = SpawnAt(0, {3, 3, 0});
    Ref<Monster> refs[] = {far, atGoal, cleared};
    Frames(1);
    Destroy(cleared->gameObject());
    Frames(3);
    for (const Ref<Monster>& r : refs) EXPECT_FALSE(r);
    EXPECT_EQ(gm->MonsterKillCount(), 0);
    EXPECT_EQ(GoldOnField(), 0);
    EXPECT_EQ(DeathEffects(), 3);
    EXPECT_TRUE(goal->activeInHierarchy());
}

TEST_F(MonsterTest, ARunnerThatNoticedThePlayerKeepsItsFirstLine) {
    Monster* m = SpawnAt(1, {-4, 1, 0});  // row 1 is a runner
    Frames(1);
    auto* runner = m->GetComponent<SpeedMonster>();
    ASSERT_NE(runner, nullptr);
    Vec3 first = runner->moveDirection;
    Ref<Monster> alive = m;
    Frames(40);
    ASSERT_TRUE(alive);
    EXPECT_TRUE(m->isPlayerCatch);
    EXPECT_EQ(runner->moveState, MonsterMoveState::Move);
    EXPECT_EQ(runner->moveDirection, first);
}

TEST_F(MonsterTest, AWalkerTurningTowardsThePlayerSlowsThenReachesItsChaseSpeed) {
    Monster* m = SpawnAt(0, {2.9f, 0, 0});
    Ref<Monster> alive = m;
    Frames(1);
    auto* walker = m->GetComponent<NormalMonster>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->wanderSpeed, 0.75f);
    EXPECT_FLOAT_EQ(walker->chaseSpeed, 1.5f);
    walker->moveDirection = {1, 0, 0};  // walking away when it notices
    Frames(3);
    ASSERT_EQ(walker->moveState, MonsterMoveState::Chase);
    EXPECT_TRUE(walker->CatchSprite->activeSelf());
    EXPECT_LT(walker->moveDirection.Length(), 1.f);
    Frames(60);
    ASSERT_TRUE(alive);
    EXPECT_NEAR(walker->currentSpeed, walker->chaseSpeed, 0.01f);
    EXPECT_LT(walker->moveDirection.x, 0);
}

// The picture's walk: it hops and squashes only while its parent travels, comes to rest when the parent
// stands, stands still with time, and never moves or scales the object that walks.
TEST(WalkBob, HopsWhileTheParentWalksAndRestsWhenItStands) {
    Engine e;
    GameObject* mover = GameObject::Create("Mover");
    GameObject* picture = GameObject::Create("Sprite", &mover->transform());
    auto* bob = picture->AddComponent<WalkBob>();
    bob->stride = 0.4f, bob->hop = 0.1f, bob->squash = 0.1f;
    auto walk = [&](int frames, float speed) {
        float highest = 0, widest = 0;
        for (int i = 0; i < frames; ++i) {
            mover->transform().Translate({speed / 60, 0, 0});
            e.Step(1.f / 60);
            highest = std::max(highest, picture->transform().localPosition().y);
            widest = std::max(widest, std::fabs(picture->transform().localScale().x - 1));
        }
        return std::pair{highest, widest};
    };

    auto [still, stillSquash] = walk(30, 0);
    EXPECT_EQ(still, 0) << "no hop before the first step";
    EXPECT_EQ(stillSquash, 0);

    auto [high, wide] = walk(60, 2);
    EXPECT_GT(high, 0.05f);
    EXPECT_LE(high, 0.1f + 1e-4f);
    EXPECT_GT(wide, 0.05f);
    EXPECT_EQ(mover->transform().localScale(), Vec3(1, 1, 1)) << "the walking object keeps its own scale";

    walk(90, 0);
    EXPECT_NEAR(picture->transform().localPosition().y, 0, 1e-3f) << "at rest after standing";
    EXPECT_NEAR(picture->transform().localScale().x, 1, 1e-3f);

    walk(20, 2);
    Vec3 pose = picture->transform().localPosition();
    Time::HoldStop("WalkBobTest");
    walk(10, 0);
    EXPECT_EQ(picture->transform().localPosition(), pose) << "stands still while time does";
    Time::ReleaseStop("WalkBobTest");
}

}  // namespace
