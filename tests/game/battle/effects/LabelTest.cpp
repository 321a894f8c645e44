// Damage labels and small marks: the pool a hit's label comes from and its text, a pooled label's 0.3 s
// round trip and the restart of its pop, the miss labels of dodges and the monster's catch mark.
#include <gtest/gtest.h>

#include "battle/effects/DamageLabelPrefab.h"
#include "battle/effects/DamageLabelRules.h"
#include "battle/effects/DamageLabelTemplates.h"
#include "battle/effects/MissLabelPrefab.h"
#include "battle/monsters/CatchSprite.h"
#include "core/ObjectPool.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

TEST(LabelRules, SkillBeforeCriticalBeforeNormal) {
    EXPECT_EQ(DamageLabelRules::KindOf(false, false), DamageLabelKind::Normal);
    EXPECT_EQ(DamageLabelRules::KindOf(true, false), DamageLabelKind::Critical);
    EXPECT_EQ(DamageLabelRules::KindOf(false, true), DamageLabelKind::Skill);
    EXPECT_EQ(DamageLabelRules::KindOf(true, true), DamageLabelKind::Skill);
}

TEST(LabelRules, TextIsMinusTheTruncatedLoss) {
    struct Case {
        float newHp, oldHp;
        const char* text;
    } cases[] = {{9.3f, 10, "-0"},     {0.4f, 10, "-9"},   {0, 400, "-400"},
                 {-600, 400, "-1000"}, {399.f, 400, "-1"}, {0, 1e12f, "-999999995904"}};
    for (const Case& c : cases) EXPECT_EQ(DamageLabelRules::DamageText(c.newHp, c.oldHp), c.text) << c.newHp;
    // Losses beyond any integer type still read as their digits, never as a wrapped number.
    std::string huge = DamageLabelRules::DamageText(-1e30f, 1e30f);
    EXPECT_EQ(huge.rfind("-2", 0), 0u) << huge;
    EXPECT_EQ(huge.size(), 32u) << huge;
}

namespace {

struct LabelField : FieldFixture {
    ObjectPool* Pool(const Template& t) {
        GameObject* holder = GameObject::Create(t.name + "Pool");
        auto* pool = holder->AddComponent<ObjectPool>();
        pool->poolingObjectPrefab = t;
        pool->TargetTransform = parents.damageLabel;
        pool->initialPoolCount = 1;
        return pool;
    }
};

}  // namespace

// Taken from its pool a label pops and is back, idle, 0.3 s later whatever its text; taken again it
// restarts its pop from the trigger.
TEST_F(LabelField, PooledLabelReturnsAfterAThirdOfASecondAndRestartsItsPop) {
    ObjectPool* pool = Pool(DamageLabelTemplates::CriticalDamageLabel());
    pools->CriticalDamageLabelPool = pool;
    Frames(1);  // preload
    ASSERT_EQ(pool->poolingObjectQueue.size(), 1u);
    GameObject* label = pool->GetObject();
    ASSERT_EQ(label->name, "CriticalDamageLabelPrefab(Clone)");
    auto* comp = label->GetComponent<DamageLabelPrefab>();
    ASSERT_NE(comp, nullptr);
    comp->Text_Hp->SetText("-12");
    Animator* anim = comp->Animator.Get();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->triggerHistory().size(), 1u);
    Frames(2);
    EXPECT_EQ(anim->currentState(), "Pop");
    Frames(15);
    EXPECT_TRUE(label->activeSelf());
    Frames(4);  // 0.35 s
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(pool->poolingObjectQueue.size(), 1u);
    EXPECT_FALSE(anim->IsTriggerSet("Initialize"));

    ASSERT_EQ(pool->GetObject(), label);
    EXPECT_EQ(anim->triggerHistory().size(), 2u);
    Frames(2);
    EXPECT_EQ(anim->currentState(), "Pop");
    EXPECT_LT(anim->stateTime(), 0.1f);
    Frames(20);
    EXPECT_FALSE(label->activeSelf());
}

// The pool finder names each label kind by its copy's name.
TEST_F(LabelField, EachLabelKindFindsItsOwnPool) {
    pools->NormalDamageLabelPool = Pool(DamageLabelTemplates::NormalDamageLabel());
    pools->CriticalDamageLabelPool = Pool(DamageLabelTemplates::CriticalDamageLabel());
    pools->SkillDamageLabelPool = Pool(DamageLabelTemplates::SkillDamageLabel());
    Frames(1);
    for (ObjectPool* pool : {pools->NormalDamageLabelPool.Get(), pools->CriticalDamageLabelPool.Get(),
                             pools->SkillDamageLabelPool.Get()}) {
        GameObject* label = pool->GetObject();
        Frames(1);
        EXPECT_EQ(label->GetComponent<DamageLabelPrefab>()->pool.Get(), pool) << label->name;
    }
    Frames(20);
    for (ObjectPool* pool : {pools->NormalDamageLabelPool.Get(), pools->CriticalDamageLabelPool.Get(),
                             pools->SkillDamageLabelPool.Get()})
        EXPECT_EQ(pool->poolingObjectQueue.size(), 1u);
}

// Three dodges in a row show three miss labels, each gone 0.3 s after it appeared.
TEST_F(LabelField, ThreeDodgesShowThreeMissLabelsEachForAThirdOfASecond) {
    parents.damageLabel->AddComponent<RectTransform>();
    scene->DamageLabel = parents.damageLabel;
    player->MissLabelPrefab = DamageLabelTemplates::MissLabel();
    player->hp = player->maxHp;
    player->add_Stats_Dodge = 2;  // every loss is dodged
    auto misses = [&] { return FieldFixture::CountNamed(parents.damageLabel, "MissLabelPrefab(Clone)"); };
    for (int i = 0; i < 3; ++i) {
        player->Hp(player->Hp() - 1);
        Frames(6);  // 0.1 s apart
    }
    EXPECT_FLOAT_EQ(player->Hp(), player->maxHp);
    EXPECT_EQ(misses(), 3);
    Frames(7);  // the first is 0.42 s old, the others 0.32 s and 0.22 s
    EXPECT_EQ(misses(), 1);
    Frames(6);
    EXPECT_EQ(misses(), 0);
}

TEST_F(LabelField, CatchMarkGoesOneSecondAfterItIsShown) {
    GameObject* monster = GameObject::Create("Monster");
    GameObject* mark = GameObject::Create("CatchSprite", &monster->transform());
    mark->SetActive(false);
    mark->AddComponent<CatchSprite>();
    Frames(120);
    Ref<GameObject> ref(mark);
    mark->SetActive(true);
    Frames(55);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(monster));
}
