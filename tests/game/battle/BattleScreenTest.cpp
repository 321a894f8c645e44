// The battle screen: the pause and its time stop, restart and the return to the hub, and the ad claim
// after a defeat (paid once, never from a stale completion).
#include <gtest/gtest.h>

#include "battle/screen/GameOverPopup.h"
#include "battle/screen/StageClearPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

namespace {

// Brings a fresh battle to the shown defeat popup. By 4.1 s the opening is over and the state is
// Play; the defeat is then set by hand, and 2.2 s counted from it cover the popup's delay. An
// ASSERT that fails here returns from this helper only, and the calling test goes on.
void Lose(BattleRun& run) {
    run.RunTo(4.1);
    ASSERT_EQ(run.gm()->curGameState(), GameState::Play);
    run.gm()->SetGameState(GameState::GameOver);
    run.game.Frames(1);
    double ended = run.Elapsed();
    run.RunTo(ended + 2.2);
    ASSERT_TRUE(BattleRun::Shown(run.scene()->GameOverPopup));
}

}  // namespace

TEST(BattleScreen, PauseHoldsItsOwnStopAndRestartReleasesEveryStop) {
    BattleRun run;
    int points = 0;
    run.Open(1, [&](UserData& u) {
        u.actionPoint = 3;
        points = u.actionPoint;
    });
    run.RunTo(4.1);
    run.Shield();
    GameScene* scene = run.scene();
    scene->ShowPausePopup();
    EXPECT_TRUE(Time::IsStopped());
    EXPECT_TRUE(BattleRun::Shown(scene->PausePopup));
    EXPECT_FALSE(BattleRun::Shown(scene->Controller));
    float played = run.gm()->playTime;
    run.game.Frames(30);
    EXPECT_FLOAT_EQ(run.gm()->playTime, played);
    // Pausing stops the clock and leaves the game state at Play, so code that asks only for the
    // state cannot tell a paused battle from a running one.
    EXPECT_EQ(run.gm()->curGameState(), GameState::Play);

    scene->ResumeGame();
    EXPECT_FALSE(Time::IsStopped());
    run.game.Frames(30);
    EXPECT_GT(run.gm()->playTime, played);

    // A restart from the pause screen (another owner's stop held as well) reloads with time running.
    scene->ShowPausePopup();
    // Resuming has to release only the pause's own stop, while a restart must clear stops of other
    // owners too, or the reloaded battle would stand still.
    Time::HoldStop("Tutorial");
    scene->ReStart();
    run.game.Frames(1);
    EXPECT_FALSE(Time::IsStopped());
    // A restart costs one action point: the record held 3 when the battle opened, so 2 are left.
    EXPECT_EQ(UserData::Instance()->actionPoint, points - 1);
    ASSERT_NE(run.gm(), nullptr);
    EXPECT_EQ(run.gm()->curGameState(), GameState::Start);
}

TEST(BattleScreen, RestartWithoutActionPointsStays) {
    BattleRun run;
    run.Open(1, [](UserData& u) { u.actionPoint = 0; });
    Lose(run);
    GameManager* gm = run.gm();
    run.scene()->ReStart();
    run.game.Frames(1);
    // The same manager object after a frame means that the scene was not loaded again; the refusal
    // shows as a splash message and the points stay at 0 instead of going negative.
    EXPECT_EQ(run.gm(), gm);
    EXPECT_NE(FindGameObject("SplashMessage_Outgame_Large(Clone)"), nullptr);
    EXPECT_EQ(UserData::Instance()->actionPoint, 0);
}

TEST(BattleScreen, LobbyAfterDefeatStoresTheSameStageAndTimeRuns) {
    BattleRun run;
    run.Open(1);
    Lose(run);
    Time::HoldStop("Tutorial");
    run.scene()->GoLobby();
    run.game.Frames(2);
    // Open already stored stage 1, so this shows that a defeat does not move the stage on. The
    // default of -1 would expose a missing key.
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", -1), 1);
    EXPECT_EQ(run.game.engine().activeScene(), 1);
    EXPECT_FALSE(Time::IsStopped());
}

TEST(BattleScreen, LobbyAfterClearStoresTheNextStage) {
    BattleRun run;
    run.Open(1);
    run.RunTo(4.1);
    // Keeps the monsters from defeating the player before the clear is set by hand.
    run.Shield();
    run.gm()->SetGameState(GameState::StageClear);
    run.game.Frames(1);
    run.RunTo(run.Elapsed() + 3.2);
    ASSERT_TRUE(BattleRun::Shown(run.scene()->StageClearPopup));
    run.scene()->GoLobby();
    run.game.Frames(2);
    // Clearing stage 1 stores 2, so the hub offers the following stage.
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", -1), 2);
}

TEST(BattleScreen, AdClaimPaysOnceAndStaleCompletionPaysNothing) {
    // The ad flags are static and outlive a single game run, so values left by another test must
    // go first.
    AdsManager::ResetFlags();
    BattleRun run;
    double goldBefore = 0;
    run.Open(1, [&](UserData& u) { goldBefore = u.gold; });
    Lose(run);
    GameManager* gm = run.gm();
    GameScene* scene = run.scene();
    auto* popup = scene->GameOverPopup->GetComponent<GameOverPopup>();
    int shownGold = gm->playGoldReward;
    // With a reward of 0 the gold checks below could not tell a payment from none.
    ASSERT_GT(shownGold, 0);

    // A completion left over from an earlier ad pays nothing.
    AdsManager::isWatchingComplete = true;
    // Beginning to wait must drop the old completion flag. If it were kept, the next frames would
    // pay for an ad that was not watched.
    scene->WaitAdsReward();
    run.game.Frames(2);
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore);
    EXPECT_FALSE(AdsManager::isWatchingComplete);

    // The claim shows once an ad has loaded (1 s load, then 5 s).
    ASSERT_TRUE(run.game.StepUntil([&] { return popup->Button_AdsClaim->gameObject()->activeSelf(); }, 10));
    EXPECT_FALSE(popup->Button_AdsLoading->gameObject()->activeSelf());
    EXPECT_TRUE(popup->Shining->activeSelf());
    popup->Button_AdsClaim->Click();
    auto* offer = FindObjectOfType<AdsConfirmPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isGameSceneScene);
    offer->Button_AdsWatch->Click();
    EXPECT_TRUE(AdsManager::isWatchingStatus);
    // Read while the ad is still running, so the rise by one belongs to its completion and not to
    // the click.
    int adsBefore = UserData::Instance()->totalAdsCount;
    ASSERT_TRUE(run.game.StepUntil([&] { return UserData::Instance()->gold > goldBefore; }, 10));
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore + shownGold);
    EXPECT_EQ(UserData::Instance()->totalAdsCount, adsBefore + 1);
    EXPECT_FALSE(popup->LockRewardFrame->activeSelf());
    EXPECT_FALSE(AdsManager::isWatchingComplete);

    // The claim is gone, and a second grant through the same path pays nothing.
    run.game.Frames(2);
    EXPECT_FALSE(popup->Button_AdsClaim->gameObject()->activeSelf());
    // Calls the payment directly, past the hidden button. The total must stay at goldBefore +
    // shownGold and not grow by a second shownGold, so the guard has to sit in the manager and not
    // only in the popup.
    gm->CompensateAdsReward();
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore + shownGold);
}
