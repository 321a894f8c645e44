// The stage loop with the engine stepped by hand: the start timeline, the endings and their waits, the
// single settlement, the fog and the stored stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/field/BattleTemplates.h"
#include "battle/field/Map.h"
#include "battle/monsters/Monster.h"
#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "rules/StageResult.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

TEST(StageLoopEnterStage, StoredStageIsHeldWithinTheTable) {
    DeviceStore::ResetInMemory();
    EXPECT_EQ(GameManager::ReadEnterStage(300), 1);  // nothing stored
    const std::pair<int, int> cases[] = {{1, 1}, {300, 300}, {301, 300}, {0, 1}, {-4, 1}, {57, 57}};
    for (auto [stored, read] : cases) {
        DeviceStore::SetInt("EnterStage", stored);
        EXPECT_EQ(GameManager::ReadEnterStage(300), read) << stored;
    }
    EXPECT_EQ(GameManager::ReadEnterStage(0), 1);
    DeviceStore::ResetInMemory();
}

TEST(StageLoop, StartTimelinePlayAtFourSecondsArrowAtFourteen) {
    BattleRun run;
    run.Open(1);
    GameManager* gm = run.gm();
    ASSERT_NE(gm, nullptr);
    GameScene* scene = run.scene();
    ASSERT_NE(scene, nullptr);

    run.RunTo(0.1);
    EXPECT_EQ(gm->curGameState(), GameState::Start);
    EXPECT_TRUE(BattleRun::Shown(scene->GameStartPopup));
    EXPECT_TRUE(gm->_Goal);
    EXPECT_FALSE(BattleRun::Shown(gm->Player));
    // An ending cannot start before play.
    gm->SetGameState(GameState::StageClear);
    EXPECT_EQ(gm->curGameState(), GameState::Start);

    run.RunTo(3.05);
    EXPECT_FALSE(BattleRun::Shown(scene->GameStartPopup));
    EXPECT_TRUE(BattleRun::Shown(gm->Player));
    run.RunTo(3.95);
    EXPECT_EQ(gm->curGameState(), GameState::Start);
    EXPECT_FLOAT_EQ(gm->playTime, 0);
    run.RunTo(4.05);
    EXPECT_EQ(gm->curGameState(), GameState::Play);
    run.Shield();
    EXPECT_TRUE(BattleRun::Shown(scene->Controller));
    EXPECT_TRUE(BattleRun::Shown(scene->PlayerHpBar));
    EXPECT_FLOAT_EQ(run.player()->Hp(), run.player()->MaxHp());

    run.RunTo(13.9);
    EXPECT_FALSE(BattleRun::Shown(scene->GoalNavigation));
    run.RunTo(14.1);
    EXPECT_TRUE(BattleRun::Shown(scene->GoalNavigation));
    EXPECT_TRUE(gm->isGoalNavigationOn);
    EXPECT_NEAR(gm->playTime, 10.05, 0.1);  // the 4 s before the landing do not count
}

TEST(StageLoop, ClearEndingWaitsThreeSecondsAndSettlesOnce) {
    BattleRun run;
    int playsBefore = 0;
    run.Open(1, [&](UserData& u) { playsBefore = u.totalPlayCount; });
    GameManager* gm = run.gm();
    run.RunTo(4.1);
    run.Shield();
    ASSERT_EQ(gm->curGameState(), GameState::Play);

    gm->SetGameState(GameState::StageClear);
    gm->SetGameState(GameState::GameOver);  // the first ending wins
    run.game.Frames(1);
    EXPECT_EQ(gm->curGameState(), GameState::End);
    EXPECT_TRUE(gm->isStageClear);
    double ended = run.Elapsed();
    EXPECT_EQ(gm->Monster->transform().childCount(), 0);
    EXPECT_EQ(gm->Missile->transform().childCount(), 0);

    // Nothing after the end starts another ending.
    gm->SetGameState(GameState::GameOver);
    gm->SetGameState(GameState::StageClear);
    run.game.Frames(1);
    EXPECT_EQ(gm->curGameState(), GameState::End);

    run.RunTo(ended + 2.9);
    EXPECT_FALSE(BattleRun::Shown(run.scene()->StageClearPopup));
    EXPECT_EQ(UserData::Instance()->totalPlayCount, playsBefore);
    run.RunTo(ended + 3.1);
    EXPECT_TRUE(BattleRun::Shown(run.scene()->StageClearPopup));
    EXPECT_FALSE(BattleRun::Shown(run.scene()->PlayInfo));
    EXPECT_EQ(UserData::Instance()->totalPlayCount, playsBefore + 1);
    EXPECT_EQ(gm->playGoldReward, gm->StageRow().cleargoldreward);

    gm->SettleStageResult();
    run.RunTo(ended + 5);
    EXPECT_EQ(UserData::Instance()->totalPlayCount, playsBefore + 1);
}

TEST(StageLoop, DefeatEndingWaitsTwoSecondsAndPaysOnlyInThePopup) {
    BattleRun run;
    double goldBefore = 0;
    run.Open(1, [&](UserData& u) { goldBefore = u.gold; });
    GameManager* gm = run.gm();
    run.RunTo(4.1);
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    run.player()->Hp(0);
    run.game.Frames(2);  // the player notices, then the game manager starts the ending
    EXPECT_EQ(gm->curGameState(), GameState::End);
    EXPECT_FALSE(gm->isStageClear);
    double ended = run.Elapsed();
    run.RunTo(ended + 1.9);
    EXPECT_FALSE(BattleRun::Shown(run.scene()->GameOverPopup));
    run.RunTo(ended + 2.1);
    EXPECT_TRUE(BattleRun::Shown(run.scene()->GameOverPopup));
    // Standing at the start pays a fifth of the stage gold, shown but not granted.
    EXPECT_EQ(gm->playGoldReward,
              StageResult::DefeatGold(gm->StageRow().cleargoldreward, gm->StageRow().goaldistance,
                                      gm->StageRow().goaldistance));
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore);
}

TEST(StageLoop, FogClosesToZeroAndStops) {
    BattleRun run;
    run.Open(1);
    GameManager* gm = run.gm();
    run.RunTo(4.1);
    run.Shield();
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    float initial = gm->initialFogRadius;
    EXPECT_FLOAT_EQ(initial, gm->StageRow().goaldistance * 1.2f);
    ASSERT_TRUE(gm->mapMaterial);
    run.RunTo(4.1 + 18);
    EXPECT_NEAR(gm->fogRadius, initial * 0.9f, initial * 0.01f);  // a tenth of 180 s

    gm->fogRadius = 0.001f;
    run.game.Frames(30);
    EXPECT_EQ(gm->fogRadius, 0.f);
    EXPECT_EQ(gm->mapMaterial->GetFloat(Material::kFogRadius), 0.f);
    auto* map = gm->mapInstance->GetComponent<Map>();
    ASSERT_TRUE(map && map->MapCollider);
    Vec3 s = map->MapCollider->transform().localScale();
    EXPECT_GE(s.x, 0.f);
    EXPECT_GE(s.y, 0.f);
}

// The screen fog stays shut through the start popup and the drop; it opens to 0.3 at the landing, in ten
// physics steps.
TEST(StageLoop, TheScreenFogOpensOnlyAtTheLanding) {
    BattleRun run;
    run.Open(1);
    GameManager* gm = run.gm();
    ASSERT_NE(gm, nullptr);
    run.game.Frames(1);
    ASSERT_TRUE(gm->fogMaterial);
    float widest = 0;
    while (gm->curGameState() == GameState::Start && run.Elapsed() < 5) {
        widest = std::max(widest, gm->fogMaterial->GetFloat(Material::kFogRadius));
        run.game.Frames(1);
    }
    EXPECT_EQ(widest, 0.f) << "opened before the landing";
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    EXPECT_GT(run.Elapsed(), 3.9);
    run.RunTo(run.Elapsed() + 0.4);
    EXPECT_FLOAT_EQ(gm->fogMaterial->GetFloat(Material::kFogRadius), 0.3f);
}

namespace {

int LivingMonsters(GameManager* gm) {
    int n = 0;
    for (Transform* c : gm->Monster->transform().children())
        if (c->gameObject()->activeInHierarchy() && !c->gameObject()->IsDestroying()) ++n;
    return n;
}

}  // namespace

// The game manager's list of living monsters is what the spawner's cap counts and what the player aims
// from: the nearest listed monster, not merely the first one found.
TEST(StageLoop, LivingMonstersAreListedForTheCapAndTheNearestTarget) {
    BattleRun run;
    run.Open(1);
    run.RunTo(4.1);
    run.Shield();
    GameManager* gm = run.gm();
    Player* player = run.player();
    ASSERT_EQ(gm->curGameState(), GameState::Play);
    static std::vector<Template> kinds = BattleTemplates::Monsters(6);
    Vec3 at = player->transform().position();
    auto spawn = [&](Vec3 offset) {  // the slowest walker
        GameObject* m = Instantiate(kinds[2], &gm->Monster->transform(), at + offset);
        m->GetComponent<Monster>()->monsterIndex = 2;
        return m;
    };
    GameObject* far = spawn({6.5f, 0, 0});
    GameObject* near = spawn({0, 1.5f, 0});
    run.game.Frames(1);
    EXPECT_EQ(gm->remainMonsterCount, LivingMonsters(gm));
    auto listed = [&](GameObject* m) {
        return std::count_if(gm->RestEnemy.begin(), gm->RestEnemy.end(),
                             [m](const Ref<GameObject>& r) { return r.Get() == m; });
    };
    EXPECT_EQ(listed(far), 1);
    EXPECT_EQ(listed(near), 1);
    EXPECT_EQ(player->FindNearestEnemy(), near);

    // Switched off it leaves the list; off and on again within a frame it is listed once.
    near->SetActive(false);
    run.game.Frames(1);
    EXPECT_EQ(listed(near), 0);
    EXPECT_EQ(gm->remainMonsterCount, LivingMonsters(gm));
    near->SetActive(true);
    near->SetActive(false);
    near->SetActive(true);
    run.game.Frames(1);
    EXPECT_EQ(listed(near), 1);

    // Filled to the cap (far out, with shots that hurt no one, so that none dies), the spawner adds none
    // in two of its rounds.
    player->AttackDamage(0);
    for (int i = 0; LivingMonsters(gm) < 50; ++i) {
        float a = i * 0.7f;
        spawn(Vec3(std::cos(a), std::sin(a), 0) * 9.f);
    }
    run.game.Frames(1);
    EXPECT_EQ(gm->remainMonsterCount, 50);
    run.RunTo(run.Elapsed() + 4.5);
    EXPECT_EQ(LivingMonsters(gm), 50);
    EXPECT_EQ(gm->remainMonsterCount, 50);
}
