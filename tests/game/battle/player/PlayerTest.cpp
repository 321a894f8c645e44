// The player character: the one damage gate, stamina, movement by the keys, targeting, the upgrade
// counters with their caps and the shape of a volley.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/field/BattleTemplates.h"
#include "battle/player/AdditionalMissile.h"
#include "battle/player/Missile.h"
#include "battle/player/RotationMissile.h"
#include "common/EmotionBalloon.h"
#include "engine/core/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

// Drives the player in two ways: calling its setters and trigger handlers directly, or feeding
// keys and stepping frames, and then reads back its fields, the game state and the objects it
// made. Most values have a plain field (hp) and an accessor of the same name (Hp) that applies the
// rules, so the tests write the field to arrange a state and use the accessor to exercise the
// rules. Tests that depend on a running battle call Play() first. The fixture starts the player
// one hit point below its maximum.
class PlayerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The balloon needs a template here because the death and exhaustion tests look for the
        // object made from it.
        scene->EmotionBalloon = BattleTemplates::EmotionBalloon();
        // 4 of 5 leaves room both to lose and to gain, so the clamps at zero and at the maximum
        // can be told apart from an unchanged value.
        player->hp = 4;
        player->maxHp = 5;
        player->stamina = player->maxStamina = 30;
    }
};

// newValue is the hit-point total asked for, not the size of the change: with hp 4, a newValue of
// 3 is a loss of 1 and 5 is a gain of 1. A dodge of 1 is certain and 0 never happens, which keeps
// the outcomes free of chance.
struct GateCase {
    const char* name;
    float hp, shield, dodge, newValue;
    float expectHp, expectShield;
    bool expectDamaged;
    int expectMissLabels;
};

// A gain passes by the shield and the dodge. A loss meets the shield first: with one charge and a
// sure dodge, the charge goes from 1 to 0, hp stays 4 and no miss label appears, because the dodge
// is never reached. A loss that nothing cancels is clamped and sets the damaged flag.
TEST_F(PlayerTest, DamageGateCancelsByShieldThenDodgeAndClampsToRange) {
    const GateCase cases[] = {
        {"plain loss", 4, 0, 0, 3, 3, 0, true, 0},
        {"loss below zero stops at zero", 4, 0, 0, -6, 0, 0, true, 0},
        {"heal above the maximum stops there", 4, 0, 0, 9, 5, 0, false, 0},
        {"a gain keeps the shield", 4, 2, 0, 5, 5, 2, false, 0},
        {"a shield charge cancels a loss", 4, 2, 0, 1, 4, 1, false, 0},
        {"the shield goes before the dodge", 4, 1, 1, 1, 4, 0, false, 0},
        {"a sure dodge cancels and shows a miss", 4, 0, 1, 2, 4, 0, false, 1},
        {"no dodge chance lets it through", 4, 0, 0, 0, 0, 0, true, 0},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play();
        // The list is copied before the loop, since destroying a label changes the container's
        // children. Immediate destruction matters too: a label still waiting for the end of a
        // frame would be counted in the next case.
        std::vector<Transform*> labels = parents.damageLabel->transform().children();
        for (Transform* t : labels) DestroyImmediate(t->gameObject());
        // Cleared for each case, or a true left by an earlier loss would hide whether this one set
        // it.
        gm->isDamagedOnce = false;
        player->hp = c.hp;
        player->shieldCount = c.shield;
        player->add_Stats_Dodge = c.dodge;
        player->Hp(c.newValue);
        EXPECT_FLOAT_EQ(player->Hp(), c.expectHp);
        EXPECT_FLOAT_EQ(player->shieldCount, c.expectShield);
        EXPECT_EQ(gm->isDamagedOnce, c.expectDamaged);
        EXPECT_EQ(parents.damageLabel->transform().childCount(), c.expectMissLabels);
    }
}

TEST_F(PlayerTest, TwoShieldChargesAbsorbTwoLossesAndTheLastRemovesTheShieldVisual) {
    GameObject* shield = GameObject::Create("ShieldEffect");
    // The first loss takes one of the two charges and leaves the visual. The first exit from the
    // map takes the other, so hp is still 4, and the second exit finds no shield and brings hp to
    // 0.
    player->shieldCount = 2;
    player->Hp(player->Hp() - 1);
    Frames(1);
    EXPECT_FALSE(shield->IsDestroying());
    // Leaving the map costs all hit points, through the same gate.
    GameObject* mapEdge = GameObject::Create("MapCollider");
    mapEdge->tag = "Map";
    auto* edge = mapEdge->AddComponent<CircleCollider>();
    player->OnTriggerExit(edge);
    EXPECT_FLOAT_EQ(player->Hp(), 4);
    EXPECT_FLOAT_EQ(player->shieldCount, 0);
    // No frame has run since the exit, so the visual is checked as marked for destruction rather
    // than as gone.
    EXPECT_TRUE(shield->IsDestroying());
    player->OnTriggerExit(edge);
    EXPECT_FLOAT_EQ(player->Hp(), 0);
}

TEST_F(PlayerTest, ZeroHitPointsInPlayEndsTheRunWithTheDieEmotion) {
    Play();
    // Written to the field, past the damage gate, so the end of the run must come from the player
    // noticing zero during the frames.
    player->hp = 0;
    Frames(2);
    EXPECT_EQ(gm->curGameState(), GameState::GameOver);
    GameObject* balloon = FindGameObject("EmotionBalloon");
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->GetComponent<EmotionBalloon>()->emotionType, "game_die");
}

TEST_F(PlayerTest, StaminaRestoresStandingAndRunsOutMovingAtSeventyPercentSpeed) {
    Play();
    player->stamina = 0;
    Frames(60);  // one second standing
    EXPECT_NEAR(player->Stamina(), player->staminaRestore, 0.11f);

    // A remainder this small is used up within the ten frames, so exhaustion happens while moving,
    // which is what slows the player and brings up the balloon.
    player->stamina = 0.01f;
    Input::FeedKey("Right", true);
    Frames(10);
    EXPECT_EQ(player->curPlayerState, PlayerState::Move);
    EXPECT_FLOAT_EQ(player->Stamina(), 0);
    Vec2 v = player->GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, player->movementSpeed * 0.7f, 1e-4f);
    EXPECT_NE(FindGameObject("EmotionBalloon"), nullptr);
    Input::FeedKey("Right", false);
}

TEST_F(PlayerTest, KeysWalkThePlayerAndTurnItsVisual) {
    Play();
    Input::FeedKey("Left", true);
    // About one second at 60 frames a second, so the distance walked should equal movementSpeed in
    // number; the tolerance covers a few frames of difference.
    Frames(61);
    Input::FeedKey("Left", false);
    EXPECT_NEAR(player->transform().position().x, -player->movementSpeed, 0.15f);
    // Facing left is the visual mirrored by a negative x scale. That is why the trigger below can
    // read "run_right" while the player still faces left.
    EXPECT_LT(player->Character->transform().localScale().x, 0);
    Input::FeedKey("Up", true);
    Frames(30);
    Input::FeedKey("Up", false);
    EXPECT_GT(player->transform().position().y, 1.f);
    EXPECT_EQ(player->CharacterAnimator->triggerHistory().back(),
              "run_right");  // vertical only keeps the facing
    EXPECT_LT(player->Character->transform().localScale().x, 0);
    Frames(2);
    EXPECT_EQ(player->curPlayerState, PlayerState::Stop);
    EXPECT_EQ(player->CharacterAnimator->triggerHistory().back(), "idle");
}

TEST_F(PlayerTest, TargetIsKeptWithinFiveUnitsAndOtherwiseTheNearestIsChosen) {
    Monster* far = SpawnAt(0, {5, 0, 0});
    Monster* near = SpawnAt(0, {-3, 0, 0});
    gm->RestEnemy = {far->gameObject(), near->gameObject()};
    // The kept target is deliberately the farther one. At exactly 5 units it stays although the
    // other is 3 away; at 5.01 the search runs and takes the nearer.
    player->targetEnemy = far->gameObject();
    EXPECT_EQ(player->GetTarget(), far->gameObject());
    far->transform().SetPosition({5.01f, 0, 0});
    EXPECT_EQ(player->GetTarget(), near->gameObject());

    // With nothing in the monster container the old target is returned as it is, even if gone.
    DestroyImmediate(far->gameObject());
    DestroyImmediate(near->gameObject());
    player->targetEnemy = nullptr;
    EXPECT_EQ(player->GetTarget(), nullptr);
}

TEST_F(PlayerTest, UpgradeCountersRespectTheirCapsAndCompound) {
    // At the cap a counter stays and raises the attack-damage counter instead.
    player->NormalMissileCount(5);
    // 6 is refused and the counter stays at 5. Reaching 5 in the call before must not raise the
    // damage counter, or it would read 2 here.
    player->NormalMissileCount(6);
    EXPECT_FLOAT_EQ(player->NormalMissileCount(), 5);
    EXPECT_FLOAT_EQ(player->AttackDamageCount(), 1);

    // Attack speed and missile speed add v x 0.2 to the current value: 0.2, then 0.4 more.
    float speed = player->attackSpeed;
    player->AttackSpeedCount(1);
    player->AttackSpeedCount(2);
    EXPECT_NEAR(player->attackSpeed, speed + 0.6f, 1e-5f);
    player->RotationSpeedCount(2);
    EXPECT_FLOAT_EQ(player->RotationMissileSpeed(), 160);
}

TEST_F(PlayerTest, AttackDamageUpgradeScalesOnlyTheBonusAlreadyInTheDamage) {
    struct Case {
        float attack, count, expect;
    } cases[] = {
        {10, 1, 10},     // exactly base x growth: nothing to scale
        {20, 1, 20.5f},  // 20 + 1 x 0.5 x (20 / 10 / 1 - 1)
        {20, 2, 21},     // 20 + 2 x 0.5 x (20 / 10 / 1 - 1)
    };
    for (const Case& c : cases) {
        // The damage is set afresh for each case because the count setter works on the damage
        // currently held. Without this the third case would start from 20.5 instead of 20.
        player->AttackDamage(c.attack);
        player->AttackDamageCount(c.count);
        EXPECT_FLOAT_EQ(player->AttackDamage(), c.expect);
        EXPECT_FLOAT_EQ(player->ActualDeal(), c.expect);
    }
}

TEST_F(PlayerTest, MultiplierSettersScaleByTheWholeNewValueEachTime) {
    player->AttackDamage(10);
    player->DamageMultiplier(1.1f);
    // Repeating the same value is not a no-op: 10 becomes 11, then 12.1. The setter multiplies by
    // the value given, not by its ratio to the previous one.
    player->DamageMultiplier(1.1f);
    EXPECT_NEAR(player->AttackDamage(), 12.1f, 1e-4f);
    float move = player->movementSpeed;
    player->MovementSpeedMultiplier(2);
    EXPECT_FLOAT_EQ(player->movementSpeed, move * 2);
}

TEST_F(PlayerTest, OrbitIsRebuiltEvenlyAroundThePlayer) {
    player->RotationMissileCount(3);
    GameObject* group = player->RotationMissileGroup.Get();
    ASSERT_EQ(group->transform().childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Vec3 p = group->transform().GetChild(i)->position() - player->transform().position();
        float expected = (i + 1) * 120.f;
        // Angles that differ by whole turns are the same place on the orbit. The second missile is
        // expected at 240, and if its angle reads -120 the difference of -360 folds to 0.
        EXPECT_NEAR(std::remainder(math::AngleDeg(p.xy()) - expected, 360.f), 0, 2.f);
        EXPECT_NEAR(p.Length(), 1.17f, 1e-3f);
    }
    player->RotationMissileCount(0);
    // The old missiles leave the group once a frame has passed.
    Frames(1);
    EXPECT_EQ(group->transform().childCount(), 0);
}

TEST_F(PlayerTest, VolleyOfFourFliesNinetyDegreesApartWithOneAtTheTarget) {
    Play();
    Monster* m = SpawnAt(0, {0, 4, 0});
    player->targetEnemy = m->gameObject();
    player->NormalMissileCount(4);
    player->FireVolley(m->gameObject());
    std::vector<float> angles;
    for (Transform* t : parents.missile->transform().children()) {
        GameObject* shot = t->gameObject();
        // Inactive children of the container are not in flight and would spoil the count of four.
        if (!shot->activeInHierarchy()) continue;
        Vec2 v = shot->GetComponent<Rigidbody>()->velocity();
        EXPECT_NEAR(v.Length(), player->missileSpeed, 1e-3f);
        angles.push_back(math::AngleDeg(v));
    }
    ASSERT_EQ(angles.size(), 4u);
    std::sort(angles.begin(), angles.end());
    // The shots come out in no promised order, so they are sorted first. The one flying left must
    // read -180, not 180, or it would sort last and shift the others.
    EXPECT_NEAR(angles[0], -180, 1e-2f);
    EXPECT_NEAR(angles[1], -90, 1e-2f);
    EXPECT_NEAR(angles[2], 0, 1e-2f);
    EXPECT_NEAR(angles[3], 90, 1e-2f);  // the aimed one
}

TEST_F(PlayerTest, TouchingTheGoalClearsTheStageOnlyFromPlay) {
    GameObject* goal = Instantiate(BattleTemplates::Goal());
    // The handler is called directly, without physics. The same goal is touched twice, so the
    // touch during Start must leave the stage still able to be cleared.
    player->OnTriggerEnter(goal->GetComponent<Collider>());
    EXPECT_EQ(gm->curGameState(), GameState::Start);
    Play();
    player->OnTriggerEnter(goal->GetComponent<Collider>());
    EXPECT_EQ(gm->curGameState(), GameState::StageClear);
}

TEST_F(PlayerTest, TouchingAMonsterCostsItsAttackAndRemovesItWithoutAKill) {
    Play();
    Monster* m = SpawnAt(4, {0.6f, 0, 0});  // attack 1.5
    // The contact destroys the monster, so the plain pointer must not be used afterwards; the Ref
    // tests false once its object is gone.
    Ref<Monster> ref = m;
    Frames(3);
    EXPECT_FLOAT_EQ(player->Hp(), 4 - 1.5f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gm->MonsterKillCount(), 0);
}

}  // namespace
