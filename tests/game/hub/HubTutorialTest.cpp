// The hub's tutorials in the real app: talks confirmed and buttons pressed with the pointer, as a player
// would, and the marks read back from the saved row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ReplayScript.h"
#include "battle/screen/GameScene.h"
#include "battle/screen/TutorialManager_Ingame.h"
#include "common/TutorialTalkPopup.h"
#include "core/BackButtonManager.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "hub/FocusFinger.h"
#include "hub/HubHooks.h"
#include "hub/MainScene.h"
#include "hub/QuestManager.h"
#include "hub/StageDetailPopup.h"
#include "hub/TutorialManager_Outgame.h"
#include "platform/Platform.h"
#include "rules/TutorialRule.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

TutorialManager_Outgame* Tutorial() {
    return FindObjectOfType<TutorialManager_Outgame>();
}
TutorialTalkPopup* Talk() {
    return FindObjectOfType<TutorialTalkPopup>();
}
FocusFinger* Finger() {
    return FindObjectOfType<FocusFinger>();
}

std::string SavedStatus() {
    platform::BackendResult r = platform::Platform::Current().backend().GetMyData("User", {}, 1);
    EXPECT_TRUE(r.IsSuccess()) << r.ToString();
    return r.GetJson()["rows"][0]["TutorialStatus"]["S"];
}

// The status as the row holds it, once the saves queued so far have gone through.
std::string SavedStatusAfter(GameHarness& game) {
    game.Frames(3);
    return SavedStatus();
}

bool ReachScene(GameHarness& game, int scene) {
    return game.StepUntil([&] { return game.engine().activeScene() == scene && Hub() != nullptr; }, 10);
}

// Waits for a talk box and confirms it with the pointer; returns its text.
std::string ConfirmTalk(GameHarness& game) {
    std::string text;
    EXPECT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 3)) << "no talk box";
    TutorialTalkPopup* talk = Talk();
    if (!talk) return text;
    text = talk->Label_Talk ? talk->Label_Talk->text : "";
    Ref<GameObject> box(talk->gameObject());
    Press(game, talk->Button_Confirm.Get());
    EXPECT_TRUE(game.StepUntil([&] { return !box; }, 1)) << "the talk box closes on its confirm";
    game.Frames(1);  // the tutorial takes the confirmation
    return text;
}

// Waits for the finger and returns the button it points at.
Button* FingerTarget(GameHarness& game) {
    EXPECT_TRUE(game.StepUntil([] { return Finger() != nullptr; }, 2)) << "no finger";
    return Finger() ? Finger()->target.Get() : nullptr;
}

// A hub for a player past every tutorial, at `level` with the given feature slots made pending after the
// hub's first frame (as a level-up in the hub would).
void OpenHubWithFeatures(GameHarness& game, int level, std::vector<int> pending) {
    ASSERT_TRUE(ReachScene(game, 1));
    GameHarness::SkipTutorials();
    game.Frames(2);
    for (int slot : pending) User()->tutorialStatus[static_cast<size_t>(slot)] = 0;
    User()->userLevel = level;
    HubHooks::Run(HubHooks::MenuUnlockChecker);
}

// The popup's own button found by its path, pressed as a player would.
void PressIn(GameHarness& game, const char* popup, const char* path) {
    GameObject* root = FindGameObject(popup);
    ASSERT_NE(root, nullptr) << popup << " is not open";
    Transform* t = root->transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    Press(game, t->gameObject()->GetComponent<Button>());
}

// A press and release at a canvas point.
void PressAt(GameHarness& game, Vec2 at) {
    Input::FeedPointer(at, true);
    game.Frames(1);
    Input::FeedPointer(at, false);
    game.Frames(1);
}

// The back key for one frame.
void BackKey(GameHarness& game) {
    Input::FeedKey("Escape", true);
    Input::FeedKey("Escape", false);
    game.Frames(2);
}

Vec2 FingerSpot() {
    FocusFinger* f = Finger();
    RectTransform* rt = f ? RectOf(f->gameObject()) : nullptr;
    return rt ? rt->GetWorldRect().Center() : Vec2{};
}

// A player back in the hub from a real clear of stage 1, before the hub's first frame: the quest
// tutorial is next, the first quest (clear stage 1) can be claimed and its experience levels the user up.
void ReturnFromTheFirstClear() {
    UserData* user = User();
    user->tutorialStatus = {1, 1, 0, -1, -1, -1, -1, -1, -1, -1};
    user->maxStage = 2;
    user->totalPlayCount = 1;
    user->missionClear[0] = 1;
    user->userExp = 1;  // the stage's experience
    user->gold = 0;
}

}  // namespace

// The way of a new player who cleared stage 1: the quest claim opens the reward notice and the level-up
// notice; the tutorial says nothing over them until the player has closed both, then flows into the
// level-up tutorial, whose finger lets the press through to the level-up button, which buys the level.
TEST(HubTutorial, AfterTheFirstClearTheNoticesAreClosedFirstAndTheFingersPressBuysTheLevel) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    ReturnFromTheFirstClear();
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_quest_1"));
    ConfirmTalk(game);
    QuestManager* quest = FindObjectOfType<QuestManager>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(FingerTarget(game), quest->Button_QuestClaimButton.Get());
    PressAt(game, FingerSpot());
    EXPECT_EQ(User()->questStep, 1) << "the claim's own action ran";
    EXPECT_EQ(User()->userLevel, 2);

    // Both notices stay in sight and usable: no talk over them.
    game.Frames(60);
    EXPECT_EQ(Talk(), nullptr);
    PressIn(game, "RewardFrame_Small(Clone)", "Panel/Button_Close");
    game.Frames(30);
    EXPECT_EQ(Talk(), nullptr) << "the level-up notice is still open";
    PressIn(game, "UserLevelUpPopup(Clone)", "Panel/Button_Confirm");
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_quest_3"));
    ConfirmTalk(game);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_levelup_" + std::to_string(i)));

    EXPECT_EQ(FingerTarget(game), Hub()->Button_LevelUp.Get());
    PressAt(game, FingerSpot());
    EXPECT_EQ(User()->characterLevel, 2) << "the press reached the level-up button";
    EXPECT_EQ(User()->gold, 0);
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_levelup_4"));
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_levelup_5"));
    game.Frames(3);
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["CharacterLevel"]["N"], "2");
    EXPECT_EQ(row["Gold"]["N"], "0");
    // Level 2 opened the artifacts: their tutorial follows the level-up tutorial.
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_feature_artifact_1"));
    EXPECT_EQ(SavedStatus(), "1,1,1,1,1,-1,-1,-1,-1,-1");
}

// A pointed button that something covers is waited for: the finger's marks hide, a press on its spot goes
// to what covers it, and the step ends only on the button's own press once the cover is closed. A button
// that cannot be pressed at all lets the finger take the press, and the level-up tutorial then does not
// praise a level that was not bought.
TEST(HubTutorial, ACoveredButtonIsWaitedForAndAnUnusableOneLetsTheFingerTakeThePress) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    User()->tutorialStatus = {1, 1, 1, 0, -1, -1, -1, -1, -1, -1};
    User()->gold = 0;
    for (int i = 0; i < 3; ++i) ConfirmTalk(game);
    // The settings open over the button just before the finger shows (the finger is drawn over them).
    MainScene* hub = Hub();
    EXPECT_EQ(Finger(), nullptr);
    hub->ShowSettingsPopup();
    EXPECT_EQ(FingerTarget(game), hub->Button_LevelUp.Get());
    game.Frames(2);
    Vec2 spot = FingerSpot();
    ASSERT_NE(FindGameObject("SettingsPopup(Clone)"), nullptr);
    EXPECT_FALSE(Finger()->Marks->activeSelf()) << "no finger over the settings";
    PressAt(game, spot);
    game.Frames(30);
    EXPECT_EQ(User()->characterLevel, 1);
    EXPECT_NE(Finger(), nullptr) << "the step still waits";
    EXPECT_EQ(Talk(), nullptr);
    BackKey(game);
    EXPECT_EQ(FindGameObject("SettingsPopup(Clone)"), nullptr);
    game.Frames(1);
    EXPECT_TRUE(Finger()->Marks->activeSelf());
    PressAt(game, FingerSpot());
    EXPECT_EQ(User()->characterLevel, 2);
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_levelup_4"));
    ConfirmTalk(game);
}

// A popup that opens while a talk is shown (the level-up notice after the landing) is drawn over the talk
// and closes with its own button; the next talk waits for it.
TEST(HubTutorial, APopupOpenedDuringATalkStaysInReach) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    User()->tutorialStatus = {1, 1, 0, -1, -1, -1, -1, -1, -1, -1};
    User()->userExp = 2;
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    ASSERT_TRUE(game.StepUntil([] { return FindGameObject("UserLevelUpPopup(Clone)") != nullptr; }, 3))
        << "the landing's level-up";
    ASSERT_NE(Talk(), nullptr);
    PressIn(game, "UserLevelUpPopup(Clone)", "Panel/Button_Confirm");
    EXPECT_EQ(FindGameObject("UserLevelUpPopup(Clone)"), nullptr) << "the press reached the notice";
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_quest_1"));
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_quest_2"));
}

// The level-up tutorial for a player who cannot afford the next level (levels bought before): the finger
// takes the press of the unusable button, so the tutorial does not wait forever, no level is bought and
// the praise for one is left out.
TEST(HubTutorial, AnUnusableButtonLetsTheFingerTakeThePressAndNoLevelIsAnnounced) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    User()->tutorialStatus = {1, 1, 1, 0, -1, -1, -1, -1, -1, -1};
    User()->characterLevel = 5;
    User()->gold = 0;
    for (int i = 0; i < 3; ++i) ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), Hub()->Button_LevelUp.Get());
    EXPECT_FALSE(Hub()->Button_LevelUp->interactable);
    PressAt(game, FingerSpot());
    EXPECT_EQ(User()->characterLevel, 5);
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_levelup_5"));
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));
    EXPECT_EQ(Talk(), nullptr);
}

// A quest claim that levels the user up after the tutorials: the back key closes the level-up notice,
// the newest popup, and the artifact tutorial that the new level opened waits for the reward notice still
// open to be closed; then its finger's press reaches the character button and opens the screen.
TEST(HubTutorial, NoTutorialStartsUnderTheRewardNoticeLeftOpen) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    User()->tutorialStatus = {1, 1, 1, 1, -1, -1, -1, -1, -1, -1};
    User()->maxStage = 2;
    User()->userExp = 1;
    ASSERT_TRUE(game.StepUntil(
        [] { return Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Auto; }, 3));
    QuestManager* quest = FindObjectOfType<QuestManager>();
    ASSERT_TRUE(quest->Button_QuestClaimButton->interactable);
    Press(game, quest->Button_QuestClaimButton.Get());
    ASSERT_EQ(User()->userLevel, 2);
    ASSERT_NE(FindGameObject("UserLevelUpPopup(Clone)"), nullptr);
    BackKey(game);
    EXPECT_EQ(FindGameObject("UserLevelUpPopup(Clone)"), nullptr);
    ASSERT_NE(FindGameObject("RewardFrame_Small(Clone)"), nullptr) << "one popup per press of the key";
    EXPECT_EQ(Tutorial()->lastBegun(), 4);
    game.Frames(60);
    EXPECT_EQ(Talk(), nullptr) << "no talk over the reward notice";
    EXPECT_EQ(Finger(), nullptr);
    PressIn(game, "RewardFrame_Small(Clone)", "Panel/Button_Close");
    EXPECT_EQ(ConfirmTalk(game), T("Tutorial/tutorial_feature_artifact_1"));
    ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), Tutorial()->SimpleTutorial_CharacterButton.Get());
    PressAt(game, FingerSpot());
    EXPECT_TRUE(Hub()->CharacterPopup->activeSelf()) << "the press reached the character button";
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));
}

// The whole way of a new player: the first visit's talks and fingers into the first stage, the battle's
// talks, out through the pause, and back in the hub the quest tutorial flowing into the level-up, each
// mark saved as its tutorial begins.
TEST(HubTutorial, ANewPlayerIsWalkedFromTheFirstVisitThroughTheFirstBattleToTheLevelUp) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    int saves = User()->saveCount;
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    // Saved before the first talk showed.
    EXPECT_EQ(User()->saveCount, saves + 1);
    EXPECT_EQ(User()->tutorialStatus, (std::vector<int>{1, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedStatusAfter(game), "1,0,-1,-1,-1,-1,-1,-1,-1,-1");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ConfirmTalk(game),
                  LocManager::Instance()->Translate("Tutorial/tutorial_start_" + std::to_string(i)));

    // Confirmed quickly, before the character landed: the finger waits for the entrance to show.
    MainScene* hub = Hub();
    EXPECT_FALSE(hub->MapButton->activeInHierarchy());
    EXPECT_EQ(FingerTarget(game), ButtonOf(hub->MapButton));
    EXPECT_TRUE(hub->MapButton->activeInHierarchy());
    Press(game, ButtonOf(hub->MapButton));
    StageDetailPopup* stage = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(stage, nullptr) << "the entrance's own action ran";
    EXPECT_EQ(FingerTarget(game), stage->Button_Start.Get());
    EXPECT_FALSE(Tutorial()->running()) << "the first visit ends with the finger on the start button";
    Press(game, stage->Button_Start.Get());
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 2; }, 3));

    // The first battle.
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 6));
    EXPECT_EQ(SavedStatusAfter(game), "1,1,0,-1,-1,-1,-1,-1,-1,-1");
    for (int i = 0; i < TutorialManager_Ingame::kTalkCount; ++i) ConfirmTalk(game);
    EXPECT_FALSE(Time::IsStopped());
    GameScene* scene = GameScene::Instance();
    ASSERT_NE(scene, nullptr);
    GameObject* pause = FindGameObject("Button_Pause");
    ASSERT_NE(pause, nullptr);
    Press(game, pause->GetComponent<Button>());
    ASSERT_TRUE(scene->PausePopup->activeSelf());
    Transform* exit = scene->PausePopup->transform().Find("Panel/Button_Exit");
    ASSERT_NE(exit, nullptr);
    Press(game, exit->gameObject()->GetComponent<Button>());

    // Back in the hub: the quests, then the level-up.
    ASSERT_TRUE(ReachScene(game, 1));
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    EXPECT_EQ(User()->tutorialStatus, (std::vector<int>{1, 1, 1, 0, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SavedStatusAfter(game), "1,1,1,0,-1,-1,-1,-1,-1,-1");
    ConfirmTalk(game);
    ConfirmTalk(game);
    QuestManager* quest = FindObjectOfType<QuestManager>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(FingerTarget(game), quest->Button_QuestClaimButton.Get());
    // The stage was left, not cleared: the claim is not usable and the finger takes the press.
    EXPECT_FALSE(quest->Button_QuestClaimButton->interactable);
    Press(game, quest->Button_QuestClaimButton.Get());
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_quest_3"));
    ConfirmTalk(game);

    EXPECT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    EXPECT_EQ(SavedStatusAfter(game), "1,1,1,1,-1,-1,-1,-1,-1,-1");
    ConfirmTalk(game);
    ConfirmTalk(game);
    double gold = User()->gold;
    ConfirmTalk(game);
    EXPECT_TRUE(
        game.StepUntil([&] { return User()->gold == gold + TutorialRule::kLevelUpTutorialGold; }, 0.2))
        << "the gold comes just before the finger";
    EXPECT_EQ(Finger(), nullptr);
    hub = Hub();
    EXPECT_EQ(FingerTarget(game), hub->Button_LevelUp.Get());
    Press(game, hub->Button_LevelUp.Get());
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_levelup_4"));
    ConfirmTalk(game);
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));
    EXPECT_EQ(Finger(), nullptr);
    EXPECT_EQ(SavedStatus(), "1,1,1,1,-1,-1,-1,-1,-1,-1");
}

// The app closed during the first talk: the next visit shows the first-visit tutorial no more.
TEST(HubTutorial, AFirstVisitCutShortIsNotShownAgain) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    game.Restart();
    ASSERT_TRUE(ReachScene(game, 1));
    game.Frames(30);
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(Tutorial()->lastBegun(), -1);
    EXPECT_EQ(User()->tutorialStatus[0], 1);
}

// A press on the pointed button within 0.3 s of the pointing step does not count: the finger shows after
// it and the tutorial waits for another press. The button's own action ran both times.
TEST(HubTutorial, APressWithinTheFingersDelayDoesNotAdvance) {
    GameHarness game;
    OpenHubWithFeatures(game, 2, {4});
    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    ConfirmTalk(game);
    ConfirmTalk(game);
    MainScene* hub = Hub();
    Button* character = Tutorial()->SimpleTutorial_CharacterButton.Get();
    ASSERT_NE(character, nullptr);
    double pointed = Time::time();
    character->Click();
    EXPECT_TRUE(hub->CharacterPopup->activeSelf());
    hub->CharacterPopup->SetActive(false);
    game.Frames(3);
    ASSERT_LT(Time::time() - pointed, TutorialManager_Outgame::kFingerDelay);
    EXPECT_EQ(Finger(), nullptr);
    EXPECT_EQ(FingerTarget(game), character) << "the finger shows after the delay";
    game.Frames(30);
    EXPECT_TRUE(Tutorial()->running()) << "the early press did not count";
    Press(game, character);
    EXPECT_TRUE(hub->CharacterPopup->activeSelf());
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));
    EXPECT_EQ(Finger(), nullptr);
}

// With two feature tutorials pending, one call starts the first only; a call while it runs waits for it
// to end and then starts the next. The open popups close before a feature tutorial, and the listener the
// finger left on a button goes away with its step.
TEST(HubTutorial, OneFeatureTutorialPerCallAndASecondCallWaits) {
    GameHarness game;
    OpenHubWithFeatures(game, 3, {4, 5});
    MainScene* hub = Hub();
    Button* character = Tutorial()->SimpleTutorial_CharacterButton.Get();
    size_t listeners = character->onClick.listenerCount();
    hub->ShowSettingsPopup();
    game.Frames(1);
    GameObject* settings = FindGameObject("SettingsPopup(Clone)");
    ASSERT_NE(settings, nullptr);

    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    EXPECT_FALSE(settings->activeSelf()) << "the open popups close first";
    EXPECT_EQ(Tutorial()->lastBegun(), 4);
    EXPECT_EQ(User()->tutorialStatus[4], 1);
    EXPECT_EQ(User()->tutorialStatus[5], 0);
    EXPECT_EQ(SavedStatusAfter(game), "1,1,1,1,1,0,1,1,1,1");
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_feature_artifact_1"));

    // A level-up notice closing now asks again: the investment tutorial waits.
    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    EXPECT_EQ(Tutorial()->lastBegun(), 4);
    EXPECT_EQ(User()->tutorialStatus[5], 0);
    ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), character);
    Press(game, character);
    EXPECT_TRUE(game.StepUntil([] { return Tutorial()->lastBegun() == 5; }, 0.5));
    EXPECT_EQ(character->onClick.listenerCount(), listeners) << "the finger's listener left with its step";

    // The artifact tutorial has ended: the waiting call starts the investments.
    EXPECT_EQ(Tutorial()->lastBegun(), 5);
    EXPECT_EQ(User()->tutorialStatus[5], 1);
    EXPECT_FALSE(hub->CharacterPopup->activeSelf()) << "the character screen closed for it";
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_feature_invest_1"));
    // A press of the old button during a talk of the new tutorial confirms nothing.
    ASSERT_TRUE(game.StepUntil([] { return Talk() != nullptr; }, 1));
    character->Click();
    hub->CharacterPopup->SetActive(false);
    game.Frames(3);
    EXPECT_NE(Talk(), nullptr);
    ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), ButtonOf(hub->Button_Invest));
}

// Nothing pending: a call closes no popup and starts nothing.
TEST(HubTutorial, NoPendingFeatureLeavesThePopupsOpen) {
    GameHarness game;
    OpenHubWithFeatures(game, 8, {});
    Hub()->ShowSettingsPopup();
    game.Frames(1);
    GameObject* settings = FindGameObject("SettingsPopup(Clone)");
    ASSERT_NE(settings, nullptr);
    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    game.Frames(2);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(Tutorial()->lastBegun(), -1);
}

// The skill tutorial points at the character button, then at the character screen's skill tab; the
// awakening's at the character button, then at the screen's awakening door; the shelter's at the tent.
// Each later call (the next level-up notice closing) starts the next one, closing the screen left open.
TEST(HubTutorial, TheSkillAwakeningAndShelterTutorialsPointAtTheirButtons) {
    GameHarness game;
    OpenHubWithFeatures(game, 8, {7, 8, 9});
    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    EXPECT_EQ(Tutorial()->lastBegun(), 7);
    ConfirmTalk(game);
    ConfirmTalk(game);
    MainScene* hub = Hub();
    Button* character = FingerTarget(game);
    EXPECT_EQ(character, Tutorial()->SimpleTutorial_CharacterButton.Get());
    Press(game, character);
    ASSERT_TRUE(hub->CharacterPopup->activeSelf());
    Button* tab = FingerTarget(game);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->gameObject()->name, "Button_SkillTab");
    Press(game, tab);
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));

    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    EXPECT_EQ(Tutorial()->lastBegun(), 8);
    EXPECT_FALSE(hub->CharacterPopup->activeSelf());
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_feature_awakening_1"));
    ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), character);
    Press(game, character);
    ASSERT_TRUE(hub->CharacterPopup->activeSelf());
    Button* awakening = FingerTarget(game);
    ASSERT_NE(awakening, nullptr);
    EXPECT_EQ(awakening->gameObject()->name, "Button_Awakening");
    EXPECT_TRUE(awakening->transform().IsChildOf(&hub->CharacterPopup->transform())) << "the screen's door";
    Press(game, awakening);
    EXPECT_TRUE(game.StepUntil([] { return !Tutorial()->running(); }, 0.5));
    // The awakening popup the door opened waits for the player; no tutorial starts under it. The back key
    // closes it, then the screen behind it.
    for (int i = 0; i < 2; ++i) {
        Input::FeedKey("Escape", true);
        Input::FeedKey("Escape", false);
        game.Frames(2);
    }
    EXPECT_FALSE(hub->CharacterPopup->activeSelf());

    HubHooks::Run(HubHooks::CheckSimpleTutorialActive);
    EXPECT_EQ(Tutorial()->lastBegun(), 9);
    ConfirmTalk(game);
    ConfirmTalk(game);
    EXPECT_EQ(FingerTarget(game), ButtonOf(hub->Button_Shelter));
}

// A user level-up in the hub: the level-up notice, once closed, starts the feature tutorial the new
// level opened.
TEST(HubTutorial, TheLevelUpNoticeClosingStartsTheNewLevelsTutorial) {
    GameHarness game;
    OpenHubWithFeatures(game, 1, {});
    User()->userExp = 1000;
    Hub()->UserLevelupChecker();
    EXPECT_EQ(User()->userLevel, 2);
    EXPECT_EQ(User()->tutorialStatus[4], 0);
    game.Frames(2);
    GameObject* notice = FindGameObject("UserLevelUpPopup(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Talk(), nullptr);
    Transform* confirm = notice->transform().Find("Panel/Button_Confirm");
    ASSERT_NE(confirm, nullptr);
    Press(game, confirm->gameObject()->GetComponent<Button>());
    EXPECT_EQ(Tutorial()->lastBegun(), 4);
    EXPECT_EQ(ConfirmTalk(game), LocManager::Instance()->Translate("Tutorial/tutorial_feature_artifact_1"));
}

// The stage popup the first visit looks for is not there (the entrance opened nothing): the tutorial
// ends there, with no finger left.
TEST(HubTutorial, AStagePopupNotFoundEndsTheFirstVisit) {
    GameHarness game;
    ASSERT_TRUE(ReachScene(game, 1));
    Hub()->StageDetailPopup = {};
    for (int i = 0; i < 3; ++i) ConfirmTalk(game);
    ASSERT_TRUE(game.StepUntil(
        [] { return Hub()->curMainScenePlayerState == MainScene::MainScenePlayerState::Auto; }, 3));
    EXPECT_EQ(FingerTarget(game), ButtonOf(Hub()->MapButton));
    Press(game, ButtonOf(Hub()->MapButton));
    game.Frames(30);
    EXPECT_EQ(Finger(), nullptr);
    EXPECT_FALSE(Tutorial()->running());
    EXPECT_EQ(User()->tutorialStatus[1], 0) << "the first battle's tutorial still waits";
}

// The walk-through replay kept with the tests (the same file the app plays with --replay): a brand-new
// player's taps carry the tutorials from the first visit through the first battle to the level-up, and
// the saved row holds each tutorial's mark as the walk passes it.
TEST(HubTutorial, TheReplayWalksANewPlayerThroughBothTutorials) {
    ReplayScript replay;
    std::string error;
    ASSERT_TRUE(replay.Load(GAME_SOURCE_DATA_DIR "/../tests/replays/new-player-tutorials.replay", error))
        << error;
    GameHarness game;
    struct Checkpoint {
        double at;
        int scene;
        const char* saved;
    };
    const Checkpoint checkpoints[] = {
        {3.5, 1, "1,0,-1,-1,-1,-1,-1,-1,-1,-1"},  // the first visit's first talk
        {7.5, 1, "1,0,-1,-1,-1,-1,-1,-1,-1,-1"},  // the stage popup, the finger on its start
        {14.0, 2, "1,1,0,-1,-1,-1,-1,-1,-1,-1"},  // the battle's first talk
        {22.0, 1, "1,1,1,0,-1,-1,-1,-1,-1,-1"},   // the finger on the quest's claim
        {27.0, 1, "1,1,1,1,-1,-1,-1,-1,-1,-1"},   // the finger on the level-up button
        {30.5, 1, "1,1,1,1,-1,-1,-1,-1,-1,-1"},   // all done
    };
    double clock = 0;
    for (const Checkpoint& c : checkpoints) {
        while (clock < c.at) {
            replay.FeedUntil(clock);
            game.engine().Step(GameHarness::kFrame);
            clock += GameHarness::kFrame;
        }
        SCOPED_TRACE(c.at);
        EXPECT_EQ(game.engine().activeScene(), c.scene);
        EXPECT_EQ(SavedStatus(), c.saved);
    }
    EXPECT_TRUE(replay.finished());
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(Finger(), nullptr);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_FALSE(Tutorial()->running());
    EXPECT_EQ(Tutorial()->fingersShown(), 2) << "the quest's claim and the level-up button";
}

// The walk-through of a player who clears stage 1 (tests/replays/new-player-first-clear.replay, the
// same file the app plays): the real clear, the quest claim's two notices closed by hand, the level-up
// bought by the press on the tutorial's finger and the artifact tutorial after it, each step checked in
// the saved row. It ends with nothing open.
TEST(HubTutorial, TheReplayOfAFirstClearBuysTheLevelWithTheTutorialsFinger) {
    ReplayScript replay;
    std::string error;
    ASSERT_TRUE(replay.Load(GAME_SOURCE_DATA_DIR "/../tests/replays/new-player-first-clear.replay", error))
        << error;
    GameHarness game;
    struct Checkpoint {
        double at;
        int scene;
        const char* status;
        const char* maxStage;
        const char* questStep;
        const char* userLevel;
        const char* characterLevel;
        const char* gold;
    };
    const Checkpoint checkpoints[] = {
        {3.5, 1, "1,0,-1,-1,-1,-1,-1,-1,-1,-1", "1", "0", "1", "1", "0"},   // the first visit's first talk
        {14.0, 2, "1,1,0,-1,-1,-1,-1,-1,-1,-1", "1", "0", "1", "1", "0"},   // the battle's first talk
        {28.0, 2, "1,1,0,-1,-1,-1,-1,-1,-1,-1", "2", "0", "1", "1", "50"},  // stage 1 cleared
        {31.2, 1, "1,1,1,0,-1,-1,-1,-1,-1,-1", "2", "0", "1", "1", "50"},   // the finger on the claim
        {32.2, 1, "1,1,1,0,0,-1,-1,-1,-1,-1", "2", "1", "2", "1", "50"},    // the two notices
        {38.2, 1, "1,1,1,1,0,-1,-1,-1,-1,-1", "2", "1", "2", "1", "60"},    // the finger on the level-up
        {39.0, 1, "1,1,1,1,0,-1,-1,-1,-1,-1", "2", "1", "2", "2", "50"},    // level 2 bought
        {45.0, 1, "1,1,1,1,1,-1,-1,-1,-1,-1", "2", "1", "2", "2", "50"},    // the artifact tutorial done
    };
    double clock = 0;
    for (const Checkpoint& c : checkpoints) {
        while (clock < c.at) {
            replay.FeedUntil(clock);
            game.engine().Step(GameHarness::kFrame);
            clock += GameHarness::kFrame;
        }
        SCOPED_TRACE(c.at);
        ASSERT_EQ(game.engine().activeScene(), c.scene);
        nlohmann::json row = OwnRow();
        EXPECT_EQ(row["TutorialStatus"]["S"], c.status);
        EXPECT_EQ(row["MaxStage"]["N"], c.maxStage);
        EXPECT_EQ(row["QuestStep"]["N"], c.questStep);
        EXPECT_EQ(row["UserLevel"]["N"], c.userLevel);
        EXPECT_EQ(row["CharacterLevel"]["N"], c.characterLevel);
        EXPECT_EQ(row["Gold"]["N"], c.gold);
    }
    EXPECT_TRUE(replay.finished());
    EXPECT_EQ(Talk(), nullptr);
    EXPECT_EQ(Finger(), nullptr);
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_FALSE(Tutorial()->running());
    EXPECT_EQ(Tutorial()->fingersShown(), 3) << "the claim, the level-up button and the character button";
    EXPECT_FALSE(BackButtonManager::Instance()->AnyPopupOpen(Hub()->Canvas.Get())) << "nothing left open";
    EXPECT_FALSE(Hub()->CharacterPopup->activeSelf());
}
