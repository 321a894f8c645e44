// Pick-ups: the arithmetic as plain functions, then each kind on a hand-stepped field (its effect, the
// buffs' durations, the one-use guard, the pull of the pick-up range and the dropped gold's flight).
#include <gtest/gtest.h>

#include "battle/field/GoldPrefab.h"
#include "battle/field/Item.h"
#include "battle/field/Item_Hp.h"
#include "battle/field/PickUpRules.h"
#include "battle/field/PickUpTemplates.h"
#include "battle/player/ItemDetector.h"
#include "battle/screen/MirtletBuffSlot.h"
#include "core/LocManager.h"
#include "core/ObjectPool.h"
#include "engine/audio/Audio.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

int CountPlayed(const std::string& clip) {
    int n = 0;
    for (const auto& p : Audio::Played())
        if (p.clip == clip) ++n;
    return n;
}

}  // namespace

TEST(PickUpRules, PulledPickUpClosesAtItsSpeedWhateverTheDistance) {
    struct Case {
        Vec3 at, player;
        float dt;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0.1f, {0.5f, 0, 0}},
        {{0, 0, 0}, {0, -100, 0}, 0.5f, {0, -2.5f, 0}},
        {{3, 4, 0}, {0, 0, 0}, 1.f, {0, 0, 0}},
        {{1, 1, 0}, {1, 1, 0}, 1.f, {1, 1, 0}},  // on the player: stays
    };
    for (const Case& c : cases) {
        Vec3 next = PickUpRules::ForcedMoveStep(c.at, c.at, c.player, c.dt);
        EXPECT_NEAR(next.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(next.y, c.expected.y, 1e-4f);
    }
}

TEST(PickUpRules, HealthStaminaAndMirtletTerms) {
    EXPECT_FLOAT_EQ(PickUpRules::HealthAfterPickUp(3, 0), 4);
    EXPECT_FLOAT_EQ(PickUpRules::HealthAfterPickUp(3, 2), 6);
    EXPECT_FLOAT_EQ(PickUpRules::StaminaAfterPickUp(90, 1), 120);  // the clamp takes it to the maximum
    EXPECT_FLOAT_EQ(PickUpRules::StaminaAfterPickUp(10, 1.5f), 55);
    EXPECT_EQ(PickUpRules::MirtletBuffTerm(0), "mirtletbuff_attackdamagecount_up");
    EXPECT_EQ(PickUpRules::MirtletBuffTerm(4), "mirtletbuff_rotationspeedcount_up");
    EXPECT_EQ(PickUpRules::MirtletBuffTerm(5), "");
    EXPECT_EQ(PickUpRules::MirtletBuffTerm(-1), "");
    Rng rng(3);
    int seen[5] = {};
    for (int i = 0; i < 500; ++i) {
        int k = PickUpRules::DrawMirtletKind(rng);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 4);
        ++seen[k];
    }
    for (int k = 0; k < 5; ++k) EXPECT_GT(seen[k], 50) << k;
}

TEST(PickUpRules, GoldWaitsThenClosesAndIsTakenNearThePlayer) {
    PickUpRules::GoldStep s = PickUpRules::GoldFlyStep({4, 0, 0}, {0, 0, 0}, 1.5f, 0.5f);
    EXPECT_EQ(s.position, (Vec3{4, 0, 0}));
    EXPECT_FLOAT_EQ(s.flyDelay, 1.f);
    EXPECT_FALSE(s.taken);
    s = PickUpRules::GoldFlyStep({4, 0, 0}, {0, 0, 0}, 0, 0.05f);  // half the distance at 10 per second
    EXPECT_NEAR(s.position.x, 2.f, 1e-5f);
    EXPECT_FALSE(s.taken);
    s = PickUpRules::GoldFlyStep({0.5f, 0, 0}, {0, 0, 0}, 0, 0.05f);
    EXPECT_TRUE(s.taken);                                        // 0.25 from the player
    s = PickUpRules::GoldFlyStep({4, 0, 0}, {0, 0, 0}, 0, 1.f);  // a long frame lands on the player
    EXPECT_EQ(s.position, (Vec3{0, 0, 0}));
    EXPECT_TRUE(s.taken);
}

namespace {

struct PickUpField : FieldFixture {
    void SetUp() override {
        Audio::InitNull();
        FieldFixture::SetUp();
        player->hp = 3;
        player->stamina = 10;
        Audio::ClearPlayed();
    }
    GameObject* Drop(const Template& t, Vec3 at) { return Instantiate(t, &parents.item->transform(), at); }
    // The player's body collider (tag "Player"): what a pick-up's trigger sees.
    Collider* Body() { return player->gameObject()->GetComponent<Collider>(); }
    // The contact of the player's body with the pick-up, reported `times` in the same physics step.
    void Touch(GameObject* pickUp, int times = 1) {
        for (int i = 0; i < times; ++i)
            for (auto& c : pickUp->components()) c->OnTriggerEnter(Body());
    }
};

}  // namespace

TEST_F(PickUpField, HealthAtFullChangesNothingButIsUsedUp) {
    player->hp = player->maxHp;
    GameObject* heart = Drop(PickUpTemplates::Item_Hp(), {3, 0, 0});
    Frames(1);
    Touch(heart);
    Frames(1);
    EXPECT_FLOAT_EQ(player->Hp(), player->maxHp);
    EXPECT_EQ(FieldFixture::CountNamed(parents.item, "Item_Hp(Clone)"), 0);
    EXPECT_EQ(CountPlayed("FX_GetItem"), 1);
}

// Two contacts in one step (two of the player's colliders, or a repeated report) use a pick-up once.
TEST_F(PickUpField, EachKindAppliesOnceEvenWhenTwoContactsArriveInOneStep) {
    player->add_ItemBuff_Hp = 1;
    GameObject* heart = Drop(PickUpTemplates::Item_Hp(), {3, 0, 0});
    GameObject* drink = Drop(PickUpTemplates::Item_Stamina(), {3, 1, 0});
    GameObject* gem = Drop(PickUpTemplates::Item_Mirtlet(), {3, 2, 0});
    GameObject* artifact = Drop(PickUpTemplates::Item_Artifact(), {3, 3, 0});
    Frames(1);
    float counters = player->AttackDamageCount() + player->NormalMissileCount() +
                     player->RotationMissileCount() + player->AttackSpeedCount() +
                     player->RotationSpeedCount();
    Touch(heart, 2);
    Touch(drink, 2);
    Touch(gem, 2);
    Touch(artifact, 2);
    EXPECT_FLOAT_EQ(player->Hp(), 5);        // 3 + 1 + the bonus 1, once (and within the maximum 5)
    EXPECT_FLOAT_EQ(player->Stamina(), 30);  // 10 + 30 capped at 30
    float after = player->AttackDamageCount() + player->NormalMissileCount() +
                  player->RotationMissileCount() + player->AttackSpeedCount() + player->RotationSpeedCount();
    EXPECT_FLOAT_EQ(after, counters + 1);
    EXPECT_EQ(gm->artifactGetCount, 1);
    EXPECT_EQ(CountPlayed("FX_GetItem"), 4);
    Frames(1);
    EXPECT_EQ(parents.item->transform().childCount(), 0);
}

TEST_F(PickUpField, StaminaFromNinetyOfAHundredGivesAHundred) {
    player->maxStamina = 100;
    player->stamina = 90;
    GameObject* drink = Drop(PickUpTemplates::Item_Stamina(), {3, 0, 0});
    Frames(1);
    Touch(drink);
    EXPECT_FLOAT_EQ(player->Stamina(), 100);
}

TEST_F(PickUpField, OnlyThePlayerUsesAPickUp) {
    GameObject* heart = Drop(PickUpTemplates::Item_Hp(), {3, 0, 0});
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->tag = "Monster";
    auto* c = stranger->AddComponent<CircleCollider>();
    Frames(1);
    for (auto& comp : heart->components()) comp->OnTriggerEnter(c);
    Frames(1);
    EXPECT_FLOAT_EQ(player->Hp(), 3);
    EXPECT_EQ(FieldFixture::CountNamed(parents.item, "Item_Hp(Clone)"), 1);
}

// The speed boost: 1.3 times for 5 s; a second pick-up within the 5 s keeps 1.3 times the speed before
// the first and restarts the time.
TEST_F(PickUpField, SpeedBoostLastsFiveSecondsAndASecondPickUpRestartsIt) {
    float base = player->MovementSpeed();
    Touch(Drop(PickUpTemplates::Item_MovementSpeed(), {3, 0, 0}));
    EXPECT_NEAR(player->MovementSpeed(), base * 1.3f, 1e-4f);
    EXPECT_TRUE(player->isItemMovementBuffStatus);
    Frames(180);  // 3 s
    Touch(Drop(PickUpTemplates::Item_MovementSpeed(), {3, 0, 0}));
    EXPECT_NEAR(player->MovementSpeed(), base * 1.3f, 1e-4f);
    Frames(270);  // 4.5 s after the second
    EXPECT_NEAR(player->MovementSpeed(), base * 1.3f, 1e-4f);
    Frames(40);
    EXPECT_NEAR(player->MovementSpeed(), base, 1e-4f);
    EXPECT_FALSE(player->isItemMovementBuffStatus);
}

TEST_F(PickUpField, RainbowBeanRingsForFiveSecondsWithItsEmotion) {
    scene->EmotionBalloon = BattleTemplates::EmotionBalloon();
    scene->PlayerEmotion = GameObject::Create("PlayerEmotion");
    Touch(Drop(PickUpTemplates::Item_RainbowBean(), {3, 0, 0}));
    EXPECT_TRUE(player->isItemRainbowBeanBuffStatus);
    EXPECT_EQ(scene->PlayerEmotion->transform().childCount(), 1);
    Frames(290);
    EXPECT_TRUE(player->isItemRainbowBeanBuffStatus);
    Frames(20);
    EXPECT_FALSE(player->isItemRainbowBeanBuffStatus);
}

// A counter at its cap raises attack damage instead; the notice still shows the drawn kind.
TEST_F(PickUpField, MirtletOverTheCapRaisesAttackDamageAndNamesTheDrawnKind) {
    player->NormalMissileCount(5);
    player->RotationMissileCount(6);
    player->AttackSpeedCount(5);
    player->RotationSpeedCount(5);
    float attackCount = player->AttackDamageCount();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    scene->Canvas = canvas;
    scene->MirtletBuffSlot = PickUpTemplates::MirtletBuffSlot();
    Touch(Drop(PickUpTemplates::Item_Mirtlet(), {3, 0, 0}));
    EXPECT_FLOAT_EQ(player->AttackDamageCount(), attackCount + 1);
    EXPECT_FLOAT_EQ(player->NormalMissileCount(), 5);
    EXPECT_FLOAT_EQ(player->RotationMissileCount(), 6);
    ASSERT_EQ(canvas->transform().childCount(), 1);
    GameObject* slot = canvas->transform().GetChild(0)->gameObject();
    auto* notice = slot->GetComponent<MirtletBuffSlot>();
    ASSERT_NE(notice, nullptr);
    Ref<GameObject> images[] = {notice->Image_AttackDamagecount, notice->Image_NormalMissileCount,
                                notice->Image_RotationMissileCount, notice->Image_AttackSpeedCount,
                                notice->Image_RotationSpeedCount};
    int shown = -1, count = 0;
    for (int k = 0; k < 5; ++k)
        if (images[k]->activeSelf()) shown = k, ++count;
    ASSERT_EQ(count, 1);
    EXPECT_EQ(notice->Label_MirtletBuffName->text,
              LocManager::Instance()->Translate(PickUpRules::MirtletBuffTerm(shown)));
    Frames(1);
    EXPECT_FALSE(notice->Image_Dummy->activeSelf());
    Frames(30);
    EXPECT_EQ(canvas->transform().childCount(), 0);  // the notice goes after 0.5 s
}

// Outside the range a pick-up never moves; once the range has touched it, it follows the player at 5 units
// per second even while the player runs away, until it reaches the player and is used.
TEST_F(PickUpField, RangePullsAPickUpThatThenFollowsThePlayer) {
    player->multiplier_ItemGetRange = 1;
    GameObject* range = PickUpTemplates::CreateItemDetector(player);
    GameObject* heart = Drop(PickUpTemplates::Item_Hp(), {4, 0, 0});
    Frames(30);
    EXPECT_EQ(heart->transform().position(), (Vec3{4, 0, 0}));
    EXPECT_FALSE(heart->GetComponent<Item>()->isForcedMove);

    player->transform().SetPosition({2.2f, 0, 0});
    Frames(3);
    EXPECT_EQ(range->transform().position(), player->transform().position());
    ASSERT_TRUE(heart->GetComponent<Item>()->isForcedMove);
    Vec3 before = heart->transform().position();
    Frames(6);  // 0.1 s: half a unit toward the player
    EXPECT_NEAR(Vec3::Distance(before, heart->transform().position()), 0.5f, 0.02f);
    EXPECT_LT(heart->transform().position().x, before.x);

    float hp = player->Hp();
    Frames(60);
    EXPECT_FLOAT_EQ(player->Hp(), hp + 1);
    EXPECT_EQ(FieldFixture::CountNamed(parents.item, "Item_Hp(Clone)"), 0);
}

TEST_F(PickUpField, RangeTakesThePlayersMultiplierWhenItStarts) {
    player->multiplier_ItemGetRange = 1.5f;
    GameObject* range = PickUpTemplates::CreateItemDetector(player);
    Frames(1);
    EXPECT_EQ(range->transform().localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
}

// Gold waits 1.5 s where it dropped, closes on the player, shows the gold effect there and goes back to
// its pool; taken again, it waits again.
TEST_F(PickUpField, GoldWaitsThenFliesToThePlayerAndReturnsToItsPool) {
    GameObject* holder = GameObject::Create("GoldPool");
    auto* pool = holder->AddComponent<ObjectPool>();
    pool->poolingObjectPrefab = {"GoldPrefab", [](GameObject& root) {
                                     BattleTemplates::Gold().build(root);
                                     root.AddComponent<GoldPrefab>();
                                 }};
    pool->TargetTransform = parents.item;
    pools->GoldPrefabPool = pool;
    int effectsOut = FieldFixture::CountNamed(parents.effect, "GoldGetEffect(Clone)");

    GameObject* coin = pool->GetObject();
    coin->transform().SetPosition({3, 0, 0});
    Frames(85);  // 1.42 s
    EXPECT_EQ(coin->transform().position(), (Vec3{3, 0, 0}));
    int frames = 0;
    while (coin->activeSelf() && frames < 40) Frames(1), ++frames;
    EXPECT_GT(frames, 5);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(pool->poolingObjectQueue.size(), 1u);
    EXPECT_EQ(FieldFixture::CountNamed(parents.effect, "GoldGetEffect(Clone)"), effectsOut + 1);
    for (Transform* t : parents.effect->transform().children()) {
        if (t->gameObject()->activeSelf() && t->gameObject()->name == "GoldGetEffect(Clone)") {
            EXPECT_EQ(t->position(), player->transform().position());
        }
    }

    GameObject* again = pool->GetObject();
    ASSERT_EQ(again, coin);
    again->transform().SetPosition({3, 0, 0});
    Frames(60);
    EXPECT_EQ(again->transform().position(), (Vec3{3, 0, 0}));
}
