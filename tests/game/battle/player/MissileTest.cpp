// The player's shots: the shared hit rule (outright kills, criticals, what counts as a monster), the
// 3-second return and the integrity of the missile pools when missiles come back early, twice, or are
// destroyed with the field.
#include <gtest/gtest.h>

#include "battle/bosses/Boss.h"
#include "battle/player/AdditionalMissile.h"
#include "battle/player/Missile.h"
#include "battle/player/MissileHitRule.h"
#include "battle/player/RotationMissile.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

class MissileTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        Play();
        player->criticalChance = 0;
        player->AttackDamage(2);
    }
    ObjectPool* normalPool() { return pools->NormalMissilePool.Get(); }
    // Idle copies of a pool, each counted once.
    static size_t Queued(ObjectPool* p) { return p->poolingObjectQueue.size(); }
};

TEST_F(MissileTest, HitRuleAsATable) {
    struct Case {
        const char* name;
        float instantDeath, critChance, critDamage;
        bool tagged, withComponent;
        MissileHitRule::Outcome outcome;
        float hpLeft;  // of a monster with 7 hit points
    } cases[] = {
        {"plain hit", 0, 0, 1.5f, true, true, MissileHitRule::Outcome::Hit, 5},
        {"critical hit", 0, 1, 1.5f, true, true, MissileHitRule::Outcome::Hit, 4},
        {"outright kill", 1, 0, 1.5f, true, true, MissileHitRule::Outcome::InstantKill, 0},
        {"tagged without a monster", 1, 1, 1.5f, true, false, MissileHitRule::Outcome::Ignored, 7},
        {"untagged monster", 0, 0, 1.5f, false, true, MissileHitRule::Outcome::Ignored, 7},
    };
    Rng rng(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->add_InstantDeath = c.instantDeath;
        player->criticalChance = c.critChance;
        player->criticalDamage = c.critDamage;
        GameObject* target;
        Monster* m = nullptr;
        if (c.withComponent) {
            m = SpawnAt(0, {3, 3, 0});
            Frames(1);
            target = m->gameObject();
        } else {
            target = GameObject::Create("Rock");
            target->AddComponent<CircleCollider>();
        }
        target->tag = c.tagged ? "Monster" : "Untagged";
        EXPECT_EQ(MissileHitRule::Apply(*player, target->GetComponent<Collider>(), {}, rng), c.outcome);
        if (m) {
            EXPECT_FLOAT_EQ(m->Hp(), c.hpLeft);
        }
        Destroy(target);
        Frames(1);
    }
}

TEST_F(MissileTest, BossesTakeTheBonusAndAreNeverKilledOutright) {
    GameObject* obj = GameObject::Create("Boss");
    obj->tag = "Monster";
    obj->transform().SetPosition({4, 4, 0});
    obj->AddComponent<CircleCollider>()->radius = 1;
    Boss* boss = obj->AddComponent<Boss>();
    boss->monsterIndex = 2;
    Frames(1);
    struct Case {
        float instantDeath, critChance, loss;
    } cases[] = {
        {0, 1, 2 * 2 * 1.5f},  // a critical hit with damage 2 and the bonus 1.5: 3 x ActualDeal
        {1, 0, 2 * 1.5f},      // a sure outright kill is an ordinary hit on a boss
    };
    player->criticalDamage = 2;
    player->multiplier_BossMoreDamage = 1.5f;
    Rng rng(1);
    for (const Case& c : cases) {
        player->add_InstantDeath = c.instantDeath;
        player->criticalChance = c.critChance;
        float before = boss->Hp();
        EXPECT_EQ(MissileHitRule::Apply(*player, obj->GetComponent<Collider>(), {}, rng),
                  MissileHitRule::Outcome::Hit);
        EXPECT_FLOAT_EQ(before - boss->Hp(), c.loss);
    }
    // Touching a boss costs its attack at each collision and the boss stays.
    float hp = player->Hp();
    player->OnCollisionEnter(obj->GetComponent<Collider>());
    player->OnCollisionEnter(obj->GetComponent<Collider>());
    EXPECT_FLOAT_EQ(player->Hp(), hp - 2 * boss->AttackDamage());
    EXPECT_FALSE(obj->IsDestroying());
}

TEST_F(MissileTest, AMissileThatHitsNothingReturnsExactlyThreeSecondsAfterLaunch) {
    Monster* m = SpawnAt(0, {0, 9, 0});
    player->targetEnemy = m->gameObject();
    GameObject* shot = normalPool()->GetObject();
    shot->GetComponent<Missile>()->InvokeInitialize();
    DestroyImmediate(m->gameObject());  // nothing to hit on the way
    size_t idle = Queued(normalPool());
    Frames(179);
    EXPECT_TRUE(shot->activeSelf());
    Frames(2);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(Queued(normalPool()), idle + 1);
}

TEST_F(MissileTest, TheTimerOfAnEarlierFlightNeverReturnsTheNextOne) {
    Monster* m = SpawnAt(0, {0, 9, 0});
    player->targetEnemy = m->gameObject();
    GameObject* shot = normalPool()->GetObject();
    auto* missile = shot->GetComponent<Missile>();
    missile->InvokeInitialize();
    DestroyImmediate(m->gameObject());
    Frames(60);
    missile->ReturnToPool();  // back early (a hit)
    missile->ReturnToPool();  // and once more: still queued once
    size_t idle = Queued(normalPool());
    // Taken out again (the pool hands out its oldest idle copy first) and launched 1 s after the first.
    std::vector<GameObject*> taken;
    GameObject* again = nullptr;
    while ((again = normalPool()->GetObject()) != shot) taken.push_back(again);
    missile->InvokeInitialize();
    Frames(150);  // the first flight's 3 s have passed
    EXPECT_TRUE(shot->activeSelf());
    Frames(40);
    EXPECT_FALSE(shot->activeSelf());
    for (GameObject* g : taken) g->GetComponent<Missile>()->ReturnToPool();
    EXPECT_EQ(Queued(normalPool()), idle);
}

TEST_F(MissileTest, AMissileDestroyedWithTheFieldIsNeverHandedOutAgain) {
    Monster* m = SpawnAt(0, {0, 9, 0});
    player->targetEnemy = m->gameObject();
    GameObject* shot = normalPool()->GetObject();
    shot->GetComponent<Missile>()->InvokeInitialize();
    Ref<GameObject> ref = shot;
    Destroy(shot);  // the stage end clears the missile parent
    Frames(200);    // its pending return finds nothing
    EXPECT_FALSE(ref);
    for (int i = 0; i < 30; ++i) {
        GameObject* g = normalPool()->GetObject();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->activeInHierarchy());
    }
}

TEST_F(MissileTest, FlyingMissileHitsAMonsterOnceAndGoesBack) {
    Monster* m = SpawnAt(0, {0, 3, 0});
    Frames(1);
    player->targetEnemy = m->gameObject();
    GameObject* shot = normalPool()->GetObject();
    shot->transform().SetPosition(player->transform().position());
    shot->GetComponent<Missile>()->InvokeInitialize();
    Frames(30);
    EXPECT_FLOAT_EQ(m->Hp(), 5);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_GE(CountNamed(parents.effect, "HitEffect(Clone)"), 1);
}

TEST_F(MissileTest, AMonsterTaggedColliderWithoutAMonsterDoesNotStopAMissile) {
    GameObject* decoy = GameObject::Create("Decoy");
    decoy->tag = "Monster";
    decoy->transform().SetPosition({0, 2, 0});
    decoy->AddComponent<CircleCollider>()->radius = 0.5f;
    Monster* m = SpawnAt(0, {0, 5, 0});
    Frames(1);
    player->targetEnemy = m->gameObject();
    GameObject* shot = normalPool()->GetObject();
    shot->transform().SetPosition(player->transform().position());
    shot->GetComponent<Missile>()->InvokeInitialize();
    Frames(20);  // past the decoy
    EXPECT_TRUE(shot->activeSelf());
    Frames(30);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_FLOAT_EQ(m->Hp(), 5);
}

TEST_F(MissileTest, ObstaclesStopMissilesButNotTheOrbit) {
    GameObject* rock = GameObject::Create("Rock");
    rock->tag = "Obstacle";
    rock->transform().SetPosition({2, 0, 0});
    rock->AddComponent<CircleCollider>()->radius = 0.5f;
    GameObject* shot = pools->AdditionalMissilePool->GetObject();
    shot->transform().SetPosition(player->transform().position());
    auto* extra = shot->GetComponent<AdditionalMissile>();
    extra->moveDir = {1, 0, 0};
    extra->InvokeInitialize();
    Frames(30);
    EXPECT_FALSE(shot->activeSelf());

    // An orbiting missile hits the same monster again at each new contact.
    GameObject* orb = Instantiate(BattleTemplates::RotationMissile(), nullptr, Vec3(0, 3, 0));
    Monster* m = SpawnAt(2, {0, 3, 0});  // 45 hit points
    Frames(2);
    EXPECT_FLOAT_EQ(m->Hp(), 43);
    orb->transform().SetPosition({0, -3, 0});
    Frames(2);
    orb->transform().SetPosition({0, 3, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(m->Hp(), 41);
    EXPECT_TRUE(orb->activeSelf());
}

}  // namespace

namespace {

// After the stage ends the orbit goes on turning and hitting: a boss still summoning after a loss meets
// it, as during play.
TEST_F(MissileTest, TheOrbitTurnsAndHitsAfterTheStageEnds) {
    player->RotationMissileCount(1);  // one missile on the orbit
    GameObject* group = player->RotationMissileGroup.Get();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->transform().childCount(), 1);
    gm->SetGameState(GameState::End);
    Frames(1);
    float turned = group->transform().rotationZ();
    Frames(30);
    EXPECT_NEAR(group->transform().rotationZ() - turned, 30 * kFrame * player->RotationMissileSpeed(), 0.5f);

    player->transform().SetPosition({4, 0, 0});
    Frames(2);
    EXPECT_NEAR(Vec3::Distance(group->transform().position(), {4, 0, 0}), 0, 1e-3f)
        << "it follows the player";

    Vec3 orb = group->transform().GetChild(0)->position();
    Monster* m = SpawnAt(2, orb);  // 45 hit points, standing where the missile passes
    Frames(2);
    EXPECT_FLOAT_EQ(m->Hp(), 43);
}

}  // namespace
