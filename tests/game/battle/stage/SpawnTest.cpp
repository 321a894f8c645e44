// The spawner: the ring of 7 around the player, the cone facing the goal (and its bounded search), the cap
// of 50 living monsters, and the spawn step's crossings with their lines and intervals.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/stage/SpawnManager.h"
#include "common/EmotionBalloon.h"
#include "core/LocManager.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "tests/game/battle/FieldFixture.h"

using namespace engine;

namespace {

class SpawnTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        scene->EmotionBalloon = BattleTemplates::EmotionBalloon();
        goal = Instantiate(BattleTemplates::Goal(), nullptr, Vec3(20, 0, 0));
        gm->_Goal = goal;
        spawner = BattleTemplates::CreateSpawner(parents);
    }
    int Monsters() { return parents.monster->transform().childCount(); }
    GameObject* goal = nullptr;
    SpawnManager* spawner = nullptr;
};

TEST_F(SpawnTest, DirectionsFaceTheGoalAndFewerComeFromBehind) {
    Rng rng(5);
    // A positive cone (90 degrees) holds every direction inside it: the flattened point is shorter than 1.
    spawner->spawnAngle = 90;
    Vec3 toGoal(0.6f, 0.8f, 0);
    for (int i = 0; i < 500; ++i) {
        Vec3 d = spawner->DrawSpawnDirection(toGoal, rng);
        EXPECT_NEAR(d.Length(), 1, 1e-4f);
        EXPECT_GT(Vec3::Dot(toGoal, d), std::cos(45 * kDeg2Rad) - 1e-4f);
    }
    // The default 240 degrees takes every direction within 120 degrees of the goal, and the ones behind
    // only when their point is short, so they come less often than the uniform third.
    spawner->spawnAngle = 240;
    int behind = 0, n = 3000;
    for (int i = 0; i < n; ++i)
        if (Vec3::Dot(Vec3(1, 0, 0), spawner->DrawSpawnDirection({1, 0, 0}, rng)) < -0.5f) ++behind;
    EXPECT_GT(behind, 0);
    EXPECT_LT(behind, n * 28 / 100);  // uniform directions would give a third
}

TEST_F(SpawnTest, OnTheGoalEveryDirectionIsAcceptedAndANarrowConeStillEnds) {
    Rng rng(9);
    int behind = 0;
    for (int i = 0; i < 400; ++i)
        if (spawner->DrawSpawnDirection({0, 0, 0}, rng).x < 0) ++behind;
    EXPECT_GT(behind, 120);
    // A cone of zero width can never be hit: the search gives up and takes the goal's direction.
    spawner->spawnAngle = 0;
    EXPECT_EQ(spawner->DrawSpawnDirection({0, 1, 0}, rng), Vec3(0, 1, 0));
}

TEST_F(SpawnTest, MonstersAppearSevenUnitsFromThePlayerFromTheFirstPlayCycle) {
    player->transform().SetPosition({1, 2, 0});
    Frames(30);
    EXPECT_EQ(Monsters(), 0) << "nothing before Play";
    Play();
    Frames(1);
    ASSERT_EQ(Monsters(), 0);
    // The loop started in Start waits its 2 s interval, then finds Play.
    int frames = 0;
    while (Monsters() == 0 && frames < 130) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(Monsters(), 1);
    EXPECT_GT(frames, 80);
    GameObject* m = parents.monster->transform().GetChild(0)->gameObject();
    EXPECT_EQ(m->GetComponent<Monster>()->monsterIndex, 0);
    EXPECT_NEAR(Vec3::Distance(m->transform().position(), {1, 2, 0}), 7, 0.05f);
}

TEST_F(SpawnTest, AtTheCapNoMonsterIsSpawnedButTheLoopKeepsItsInterval) {
    Play();
    gm->remainMonsterCount = 50;
    Frames(300);
    EXPECT_EQ(Monsters(), 0);
    gm->remainMonsterCount = 49;
    Frames(121);
    EXPECT_EQ(Monsters(), 1);
    spawner->monsterCap = 500;
    gm->remainMonsterCount = 499;
    Frames(120);
    EXPECT_EQ(Monsters(), 2);
}

TEST_F(SpawnTest, StepCrossingsWarnRelieveAndKeepOneLoopAtTheRightInterval) {
    Log::ClearLines();
    Play();
    Frames(1);
    // Exactly at half the goal distance the step stays 0.
    player->transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(spawner->SpawnStep(), 0);

    player->transform().SetPosition({10.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(spawner->SpawnStep(), 1);
    EXPECT_FLOAT_EQ(spawner->monsterRespawnTime, 1.6f);
    EXPECT_TRUE(Log::Contains("SpawnStep Changed! 0 -> 1"));
    auto balloons = FindObjectsOfType<EmotionBalloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_TRUE(balloons[0]->emotionType.empty());
    EXPECT_EQ(balloons[0]->Label_Talk->text, LocManager::Instance()->Translate("emotion_talk_dangerzone"));

    // One loop only: over 7.5 s at 1.6 s the new loop spawns 4 more after the one of its first cycle.
    std::vector<Transform*> first = parents.monster->transform().children();
    for (Transform* t : first)
        if (!t->gameObject()->IsDestroying()) DestroyImmediate(t->gameObject());
    int before = Monsters();
    gm->remainMonsterCount = 0;
    for (int i = 0; i < 450; ++i) {
        Frames(1);
        // Keep the field empty so that no monster reaches the player.
        std::vector<Transform*> kids = parents.monster->transform().children();
        for (Transform* t : kids) {
            if (t->gameObject()->IsDestroying()) continue;
            ++before;
            DestroyImmediate(t->gameObject());
        }
    }
    EXPECT_EQ(before, 4);

    Frames(120);  // the balloon goes after 1.5 s
    player->transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(spawner->SpawnStep(), 0);
    EXPECT_FLOAT_EQ(spawner->monsterRespawnTime, 2);
    balloons = FindObjectsOfType<EmotionBalloon>();
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0]->emotionType, "game_release");
}

TEST_F(SpawnTest, APickUpBonusOfOneOrMoreNeverDropsEveryFrame) {
    spawner->ItemObjects = {Template{"Pickup", [](GameObject& root) { root.tag = "Item"; }}};
    player->add_GetMoreItem = 1;  // would make the interval 0: a drop every frame
    Play();
    Frames(1);  // the first cycle drops at once
    EXPECT_EQ(parents.item->transform().childCount(), 1);
    Frames(6 * 60);
    // Held at a tenth of the 6 s interval: one more every 0.6 s.
    EXPECT_NEAR(parents.item->transform().childCount(), 11, 1);
}

TEST_F(SpawnTest, LoopsEndAfterTheStageEnds) {
    Play();
    Frames(2);
    size_t routines = e.routineCount();
    gm->SetGameState(GameState::End);
    Frames(400);
    EXPECT_EQ(e.routineCount(), routines - 2);
}

}  // namespace
