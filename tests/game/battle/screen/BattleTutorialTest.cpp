#include <gtest/gtest.h>

#include "battle/screen/GameScene.h"
#include "battle/screen/TutorialManager_Ingame.h"
#include "battle/stage/GameManager.h"
#include "common/TutorialTalkPopup.h"
#include "core/UserData.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

namespace {

void ConfirmTalk(BattleRun& run) {
    TutorialTalkPopup* talk = FindObjectOfType<TutorialTalkPopup>();
    ASSERT_NE(talk, nullptr);
    talk->Button_Confirm->Click();
    run.game.Frames(2);
}

// A first battle: the slot is saved before the first talk, time stands still with the stick hidden
// through the four talks, and a pause with its resume in between leaves the tutorial's stop held.
TEST(BattleTutorial, FourTalksWithTimeStoppedThroughAPauseAndResume) {
    BattleRun run;
    run.Open(1, [](UserData& u) { u.tutorialStatus = {1, 0, -1, -1, -1, -1, -1, -1, -1, -1}; });
    ASSERT_TRUE(run.game.StepUntil([] { return FindObjectOfType<TutorialTalkPopup>() != nullptr; }, 6));
    TutorialManager_Ingame* tutorial = TutorialManager_Ingame::Instance();
    UserData* user = UserData::Instance();
    EXPECT_EQ(user->tutorialStatus[1], 1);
    EXPECT_EQ(user->tutorialStatus[2], 0);
    EXPECT_EQ(tutorial->talksShown(), 1);
    EXPECT_TRUE(Time::IsHeld(TutorialManager_Ingame::kStop));
    GameScene* scene = run.scene();
    EXPECT_FALSE(BattleRun::Shown(scene->Controller));
    float played = run.gm()->playTime;

    ConfirmTalk(run);
    scene->ShowPausePopup();
    scene->ResumeGame();
    EXPECT_TRUE(Time::IsStopped()) << "the resume releases only the pause's own stop";
    run.game.Frames(10);
    EXPECT_FLOAT_EQ(run.gm()->playTime, played);

    for (int i = 0; i < 3; ++i) ConfirmTalk(run);
    EXPECT_EQ(tutorial->talksShown(), 4);
    EXPECT_TRUE(tutorial->finished());
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_TRUE(BattleRun::Shown(scene->Controller));
    run.game.Frames(30);
    EXPECT_GT(run.gm()->playTime, played);
}

// Leaving the battle during the talks releases the stop; the slot stays done.
TEST(BattleTutorial, LeavingDuringTheTalksReleasesTheStop) {
    BattleRun run;
    run.Open(1, [](UserData& u) { u.tutorialStatus = {1, 0, -1, -1, -1, -1, -1, -1, -1, -1}; });
    ASSERT_TRUE(run.game.StepUntil([] { return FindObjectOfType<TutorialTalkPopup>() != nullptr; }, 6));
    run.scene()->ExitGame();
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.engine().activeScene() == 1; }, 2));
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(UserData::Instance()->tutorialStatus[1], 1);
    EXPECT_EQ(UserData::Instance()->tutorialStatus[2], 0);
}

// A player whose first hub tutorial never began gets no battle tutorial.
TEST(BattleTutorial, ALockedSlotShowsNoTalk) {
    BattleRun run;
    run.Open(1, [](UserData& u) { u.tutorialStatus = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1}; });
    run.RunTo(5.5);
    EXPECT_EQ(FindObjectOfType<TutorialTalkPopup>(), nullptr);
    EXPECT_FALSE(Time::IsStopped());
}

}  // namespace
