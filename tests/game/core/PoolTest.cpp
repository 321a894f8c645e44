/*
 * Drives the object pools through a live engine: copies are preloaded, taken, returned and
 * destroyed, and the checks read the pool's queue, the copies' parents and their active state. The
 * fixture wires one effect pool to a target object and to the shared manager, then steps one frame
 * so that preloading has happened before a test body begins. Destruction completes only when the
 * engine steps, so the tests can look at a copy both while it is dying and after it is gone. The
 * last two tests build their own engine, one for lookup by copy name and one for the pool whose
 * parent is given per call.
 */
#include <gtest/gtest.h>

#include "core/EffectReturn.h"
#include "core/ObjectPool.h"
#include "core/ObjectPoolManager.h"
#include "core/OutgamePool.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Remembers where its object was each time it woke up.
struct WakeProbe : Component {
    std::vector<std::string> parents;
    // Adds one entry per activation, so the last entry tells which parent the object had at its
    // latest wake.
    void OnEnable() override {
        Transform* p = transform().parent();
        parents.push_back(p ? p->gameObject()->name : "");
    }
};

Template Effect(const std::string& name, float invokeTime) {
    // The time is captured by value because the build function is kept in the template and runs
    // long after this call has returned.
    return Template{name, [invokeTime](GameObject& root) {
                        root.AddComponent<EffectReturn>()->invokeTime = invokeTime;
                        root.AddComponent<WakeProbe>();
                    }};
}

struct PoolFixture : ::testing::Test {
    Engine e;
    ObjectPoolManager* manager = nullptr;
    ObjectPool* hit = nullptr;
    GameObject* field = nullptr;
    void SetUp() override {
        manager = ObjectPoolManager::Instance();
        field = GameObject::Create("Effect");
        // The prefab, count and target must be set before the first step, since preloading reads
        // them then.
        hit = GameObject::Create("HitEffectPool")->AddComponent<ObjectPool>();
        hit->poolingObjectPrefab = Effect("HitEffect", 1.0f);
        hit->initialPoolCount = 3;
        hit->TargetTransform = field;
        manager->HitEffectPool = hit;
        e.Step(1.f / 60);  // the pool preloads when its scene starts
    }
};

}  // namespace

TEST_F(PoolFixture, PreloadsIdleCopiesAndGrowsWhenEmpty) {
    ASSERT_EQ(hit->poolingObjectQueue.size(), 3u);
    for (auto& r : hit->poolingObjectQueue) {
        EXPECT_FALSE(r->activeSelf());
        EXPECT_EQ(r->transform().parent(), &hit->transform());
        EXPECT_EQ(r->name, "HitEffect(Clone)");
    }
    std::vector<GameObject*> taken;
    // Three takes drain the preloaded queue, so the fourth has to build a new copy.
    for (int i = 0; i < 4; ++i) taken.push_back(hit->GetObject());
    EXPECT_TRUE(hit->poolingObjectQueue.empty());
    for (GameObject* g : taken) {
        EXPECT_TRUE(g->activeInHierarchy());
        EXPECT_EQ(g->transform().parent(), &field->transform());
    }
    EXPECT_EQ(hit->transform().childCount(), 0);
    EXPECT_NE(taken[3], taken[0]);
}

TEST_F(PoolFixture, ReturnedCopiesComeBackOldestFirst) {
    GameObject* a = hit->GetObject();
    GameObject* b = hit->GetObject();
    hit->ReturnObject(b);
    hit->ReturnObject(a);
    // Preloaded as p1, p2, p3: a is p1 and b is p2, so after the two returns the queue reads p3,
    // b, a. This take removes p3 and leaves the returned ones in the order they came back.
    hit->GetObject();  // the last preloaded copy
    EXPECT_EQ(hit->GetObject(), b);
    EXPECT_EQ(hit->GetObject(), a);
}

TEST_F(PoolFixture, NewCopyWakesUnderThePoolAndAReusedOneUnderTheTarget) {
    hit->initialPoolCount = 0;
    // Preloading has already run, so emptying the queue is what forces the next take to build a
    // copy.
    hit->poolingObjectQueue.clear();
    GameObject* fresh = hit->GetObject();
    auto* probe = fresh->GetComponent<WakeProbe>();
    // Woke once inside the build, then again when taken: both under the pool.
    EXPECT_EQ(probe->parents.back(), "HitEffectPool");
    hit->ReturnObject(fresh);
    EXPECT_EQ(hit->GetObject(), fresh);
    // A reused copy is moved to the target first and activated afterwards, the reverse of a new
    // one. Code that reads its parent on waking sees a different object in the two cases.
    EXPECT_EQ(probe->parents.back(), "Effect");
}

TEST_F(PoolFixture, EffectReturnsItselfAfterItsTime) {
    GameObject* fx = hit->GetObject();
    EXPECT_EQ(fx->GetComponent<EffectReturn>()->pool.Get(), hit);
    // Thirty frames are 0.5 s, half of the 1.0 s set in the fixture. The 32 further frames bring
    // the total to 62, about 1.03 s, which leaves a little room for rounding in the summed frame
    // times.
    for (int i = 0; i < 30; ++i) e.Step(1.f / 60);
    EXPECT_TRUE(fx->activeSelf());
    for (int i = 0; i < 32; ++i) e.Step(1.f / 60);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform().parent(), &hit->transform());
    EXPECT_EQ(hit->poolingObjectQueue.back().Get(), fx);
}

TEST_F(PoolFixture, CopyReturnedTwiceIsKeptOnce) {
    GameObject* a = hit->GetObject();
    hit->ReturnObject(a);
    hit->ReturnObject(a);
    EXPECT_EQ(hit->poolingObjectQueue.size(), 3u);
    std::set<GameObject*> handed;
    // The queue holds three entries, so the fourth copy is a new one. A duplicate entry would hand
    // out one pointer twice and leave fewer than four in the set.
    for (int i = 0; i < 4; ++i) handed.insert(hit->GetObject());
    EXPECT_EQ(handed.size(), 4u);  // never the same copy twice
}

TEST_F(PoolFixture, CopyDestroyedWhileOutIsNeverHandedOutAgain) {
    // The stage end destroys everything under the field parent; an effect that returns itself in the same
    // frame must not put its dying copy back in the queue.
    GameObject* a = hit->GetObject();
    GameObject* b = hit->GetObject();
    // These handles turn false once their objects are gone; the raw pointers a and b must not be
    // followed after the step below.
    Ref<GameObject> refA(a), refB(b);
    Destroy(a);
    hit->ReturnObject(a);
    Destroy(field);
    e.Step(1.f / 60);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    // Three were preloaded and two taken, so one idle copy is left if the dying one was refused.
    EXPECT_EQ(hit->poolingObjectQueue.size(), 1u);
    GameObject* target = GameObject::Create("Effect2");
    hit->TargetTransform = target;
    // The first take uses that idle copy and the other two build new ones.
    for (int i = 0; i < 3; ++i) {
        GameObject* g = hit->GetObject();
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->IsDestroying());
    }
    EXPECT_EQ(target->transform().childCount(), 3);
}

TEST_F(PoolFixture, IdleCopyDestroyedInThePoolIsSkipped) {
    Ref<GameObject> first = hit->poolingObjectQueue.front();
    Destroy(first.Get());
    e.Step(1.f / 60);
    GameObject* g = hit->GetObject();
    ASSERT_NE(g, nullptr);
    // The dead entry at the front is dropped and the second copy handed out, leaving one of three.
    EXPECT_EQ(hit->poolingObjectQueue.size(), 1u);
}

TEST(ObjectPoolFinderTest, MatchesCopyNamesExactly) {
    Engine e;
    ObjectPoolManager* m = ObjectPoolManager::Instance();
    const char* names[] = {"RunEffect",
                           "DieEffect",
                           "GoldGetEffect",
                           "HitEffect",
                           "NormalDamageLabelPrefab",
                           "CriticalDamageLabelPrefab",
                           "SkillDamageLabelPrefab"};
    Ref<ObjectPool>* fields[] = {
        &m->RunEffectPool,         &m->DieEffectPool,           &m->GoldGetEffectPool,   &m->HitEffectPool,
        &m->NormalDamageLabelPool, &m->CriticalDamageLabelPool, &m->SkillDamageLabelPool};
    // The two arrays are matched by index, so a name and its field must keep the same position in
    // both.
    for (int i = 0; i < 7; ++i) {
        *fields[i] = GameObject::Create(names[i])->AddComponent<ObjectPool>();
        EXPECT_EQ(m->ObjectPoolFinder(std::string(names[i]) + "(Clone)"), fields[i]->Get()) << names[i];
    }
    // Filled so that the null expected for the missile name below cannot come from an unset field.
    // The other names fail for a missing suffix or for different letter case.
    m->NormalMissilePool = GameObject::Create("NormalMissilePool")->AddComponent<ObjectPool>();
    for (const char* other : {"HitEffect", "NormalMissile(Clone)", "hiteffect(clone)", ""})
        EXPECT_EQ(m->ObjectPoolFinder(other), nullptr) << other;
}

TEST(OutgamePoolTest, TakesUnderTheGivenParentAndKeepsTheMends) {
    Engine e;
    OutgamePool* pool = GameObject::Create("ArtifactSlotPool")->AddComponent<OutgamePool>();
    pool->poolingObjectPrefab = Template{"ArtifactSlot", [](GameObject&) {}};
    pool->initialPoolCount = 2;
    e.Step(1.f / 60);
    GameObject* list = GameObject::Create("List");
    GameObject* a = pool->GetObject(&list->transform());
    GameObject* b = pool->GetObject(&list->transform());
    // Two copies were preloaded, so this one is built on demand.
    GameObject* c = pool->GetObject(&list->transform());
    EXPECT_EQ(list->transform().childCount(), 3);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf() && c->activeSelf());
    pool->ReturnObject(b);
    pool->ReturnObject(b);
    EXPECT_EQ(pool->poolingObjectQueue.size(), 1u);
    Destroy(a);
    // The object is marked for destruction but still exists until the step, so the pool has to
    // refuse it here. Only b may remain queued.
    pool->ReturnObject(a);
    e.Step(1.f / 60);
    EXPECT_EQ(pool->poolingObjectQueue.size(), 1u);
    EXPECT_EQ(pool->GetObject(&list->transform()), b);
}
