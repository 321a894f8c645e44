// The skill areas on their own: the poison cloud's ticks, the lightning strike's single hit and the
// end of the cloud at End.
#include <gtest/gtest.h>

#include "battle/skills/PoisonFart.h"
#include "battle/skills/Thunder.h"
#include "tests/game/battle/SkillFixture.h"

using namespace engine;

namespace {

class SkillAreaTest : public SkillFixture {
protected:
    // The areas stand away from the player, whose touch would remove a monster.
    static constexpr Vec3 kSpot{0, 5, 0};
    static Vec3 Near(float dx, float dy) { return kSpot + Vec3(dx, dy, 0); }

    // A cloud at kSpot doing `damage` per tick (as its skill routine sets it right after creation).
    PoisonFart* Cloud(float damage) {
        GameObject* obj = Instantiate(SkillTemplates::PoisonFart(), nullptr, kSpot);
        auto* cloud = obj->GetComponent<PoisonFart>();
        cloud->damage = damage;
        return cloud;
    }
    Thunder* Strike(Vec3 at, float damage) {
        GameObject* obj = Instantiate(SkillTemplates::Thunder(), &parents.effect->transform(), at);
        auto* strike = obj->GetComponent<Thunder>();
        strike->damage = damage;
        return strike;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

// Ticks come every 0.5 s from the cloud's creation; the target is inside for the first two after its
// arrival, outside for the next two, inside again for the last.
TEST_F(SkillAreaTest, PoisonCloudHurtsEachTickWhileInsideAndNotWhileOutside) {
    GameObject* target = Target(Near(6, 0));
    Frames(1);
    float full = HpOf(target);
    PoisonFart* cloud = Cloud(2);
    Seconds(0.25);
    target->transform().SetPosition(Near(0.3f, 0));  // in before the tick at 0.5
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HpOf(target), full - 2);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HpOf(target), full - 4);
    target->transform().SetPosition(Near(6, 0));
    Seconds(1.0);
    EXPECT_FLOAT_EQ(HpOf(target), full - 4);
    EXPECT_TRUE(cloud->targetsInRange.empty());
    target->transform().SetPosition(Near(0, 0.3f));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(HpOf(target), full - 6);
    EXPECT_EQ(cloud->targetsInRange.size(), 1u);
}

TEST_F(SkillAreaTest, PoisonCloudHurtsBossesAndSkipsWhatItKilled) {
    GameObject* weak = Target(Near(0.2f, 0), 0);  // 7 hit points
    GameObject* boss = Target(Near(-0.2f, 0), 2, true);
    Frames(1);
    Ref<GameObject> weakRef = weak;
    float bossFull = HpOf(boss);
    Cloud(7);
    Seconds(0.6);
    EXPECT_FALSE(weakRef.Get());
    EXPECT_EQ(gm->MonsterKillCount(), 1);
    EXPECT_FLOAT_EQ(HpOf(boss), bossFull - 7);
    Seconds(0.5);
    EXPECT_EQ(gm->MonsterKillCount(), 1);
    EXPECT_FLOAT_EQ(HpOf(boss), bossFull - 14);
}

TEST_F(SkillAreaTest, PoisonCloudStopsTickingAtEnd) {
    GameObject* target = Target(Near(0.2f, 0));
    Frames(1);
    float full = HpOf(target);
    Cloud(1);
    Seconds(0.6);
    ASSERT_FLOAT_EQ(HpOf(target), full - 1);
    gm->SetGameState(GameState::End);
    Seconds(2);
    EXPECT_FLOAT_EQ(HpOf(target), full - 1);
}

// The strike falls 0.1 s after landing, once, on everything inside; it is gone 1 s later. The End
// check belongs to the cloud only: a strike that lands at End still falls.
TEST_F(SkillAreaTest, LightningStrikeHitsEachTargetInsideOnceAndVanishes) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "at End" : "in play");
        GameObject* monster = Target(Near(0.3f, 0));
        GameObject* boss = Target(Near(-0.3f, 0), 2, true);
        GameObject* far = Target(Near(3, 0));
        Frames(1);
        float full = HpOf(monster), bossFull = HpOf(boss), farFull = HpOf(far);
        if (ended) gm->SetGameState(GameState::End);
        Ref<GameObject> strike = Strike(kSpot, 4)->gameObject();
        Seconds(0.2);
        EXPECT_FLOAT_EQ(HpOf(monster), full - 4);
        EXPECT_FLOAT_EQ(HpOf(boss), bossFull - 4);
        EXPECT_FLOAT_EQ(HpOf(far), farFull);
        // Leaving and coming back within the strike's life never brings a second hit.
        monster->transform().SetPosition(Near(5, 0));
        Seconds(0.1);
        monster->transform().SetPosition(Near(0.3f, 0));
        Seconds(0.5);
        EXPECT_FLOAT_EQ(HpOf(monster), full - 4);
        EXPECT_TRUE(strike.Get());
        Seconds(0.5);
        EXPECT_FALSE(strike.Get());
        for (GameObject* obj : {monster, boss, far}) DestroyImmediate(obj);
    }
}

}  // namespace
