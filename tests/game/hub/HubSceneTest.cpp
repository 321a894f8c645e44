/*
 * Plays the hub scene from the start through stage choice, battle and return, and checks action
 * points, levels, quick clear and the layout of the bars and the stage strip. Tests come in
 * through ReachHub and wait for Landed where they need the character to have landed. Values are
 * set on the shared UserData, and the labels, the stored row or the device store are read back,
 * mostly after some frames. The chosen stage goes from the hub through the "EnterStage" key to
 * GameManager::stage, a path that several tests follow. The refill clock is a static hook shared
 * by the tests, so a guard puts it back.
 */
#include <gtest/gtest.h>

#include "battle/screen/GameScene.h"
#include "battle/stage/GameManager.h"
#include "common/UserLevelUpPopup.h"
#include "core/BackButtonManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Format.h"
#include "hub/ActionPointSlot.h"
#include "hub/MainScene.h"
#include "hub/StageDetailPopup.h"
#include "hub/StageSlot.h"
#include "hub/Temp_PlayerStats.h"
#include "platform/Platform.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// Restores the refill clock however a test ends.
struct ClockOverride {
    // Keeps the pointer and not the value, so changing the offset later moves the hub's clock at
    // once. The offset must therefore outlive the guard.
    explicit ClockOverride(MainScene::Clock::duration* offset) {
        MainScene::clock = [offset] { return MainScene::Clock::now() + *offset; };
    }
    // Without this the static clock would go on reading the offset of a test that has ended.
    ~ClockOverride() {
        MainScene::clock = [] { return MainScene::Clock::now(); };
    }
};

}  // namespace

// One pass through the game's main loop, in which each step builds on the one before. Gems and
// level are noted after the battle and before the return, so that the rewards paid on landing can
// be told apart from those of the stage.
TEST(HubScene, TheWholeLoopStartHubStageOneClearAndBack) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    game.Frames(1);
    MainScene* hub = Hub();
    UserData* user = User();
    // The first frame already shows the power figure and the chosen stage.
    EXPECT_NE(Text(hub->Label_Power), "0");
    // A power past every integer type still shows its digits.
    ASSERT_TRUE(hub->temp_PlayerStats);
    const float power = hub->temp_PlayerStats->calAttackDamage;
    // Above the largest 64-bit integer, about 1.8e19. The float nearest to 1e20 is exactly
    // 100000002004087734272, which gives the digits expected below.
    hub->temp_PlayerStats->calAttackDamage = 1e20f;
    game.Frames(1);
    EXPECT_EQ(Text(hub->Label_Power), "100000002004087734272");
    hub->temp_PlayerStats->calAttackDamage = power;
    game.Frames(1);
    // The cast drops the decimals, as the label does.
    EXPECT_EQ(Text(hub->Label_Power), std::to_string(static_cast<long long>(power)));
    EXPECT_EQ(Text(hub->Label_Stage), "1");
    // Without an argument EnterStage reads the chosen stage; with one it sets it.
    EXPECT_EQ(hub->EnterStage(), 1);
    int points = user->actionPoint;
    ASSERT_GT(points, 0);
    EXPECT_EQ(Text(hub->Label_ActionPoint), std::to_string(points) + "/30");

    ASSERT_TRUE(Landed(game, 3));
    EXPECT_TRUE(hub->StageInfoMainObject->activeSelf());
    EXPECT_TRUE(hub->MapButton->activeSelf());
    hub->ShowStageDetailPopup();
    game.Frames(2);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->stageCount, 1);
    EXPECT_EQ(popup->StageList->transform().childCount(), 2) << "stage 1 and the locked next stage";
    EXPECT_FALSE(hub->Top->activeSelf());

    // A double press (and a third a frame later) spends one point and jumps once.
    popup->Button_Start->Click();
    // This press falls in the same frame as the first, so the refusal cannot wait for a redraw of
    // the button.
    popup->Button_Start->Click();
    game.Frames(1);
    popup->Button_Start->Click();
    // Goes past the button, so the hub's own start has to refuse as well.
    hub->StageStart();
    EXPECT_EQ(user->actionPoint, points - 1);
    EXPECT_EQ(hub->stageStartCount(), 1);
    double jumped = game.now();
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 2; }, 3));
    // The jump comes about a second after the press. The one frame between the presses, before the
    // time was noted, is well within the tolerance.
    EXPECT_NEAR(game.now() - jumped, 1.0, 0.1);
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", 0), 1);
    game.Frames(5);
    EXPECT_EQ(OwnRow()["ActionPoint"]["N"], std::to_string(points - 1));

    // The battle plays stage 1; the player reaches the goal and the stage settles as cleared.
    ASSERT_TRUE(game.StepUntil(
        [] {
            // The manager belongs to the battle scene and may not be there yet, so a null result
            // just means waiting on.
            GameManager* gm = FindObjectOfType<GameManager>();
            return gm && gm->curGameState() == GameState::Play;
        },
        8));
    EXPECT_EQ(GameManager::stage, 1);
    // The clear is set as a state and not played out; the settling of the stage follows from it.
    FindObjectOfType<GameManager>()->SetGameState(GameState::StageClear);
    ASSERT_TRUE(game.StepUntil(
        [] {
            GameScene* scene = FindObjectOfType<GameScene>();
            return scene && scene->StageClearPopup && scene->StageClearPopup->activeSelf();
        },
        8));
    user = User();
    EXPECT_EQ(user->maxStage, 2);
    // The lowest digit is the clear mission, so 1, 11 and 111 would all pass, whatever the other
    // missions gave.
    EXPECT_EQ(user->missionClear[0] % 10, 1) << "the clear mission is marked";
    // The experience for the next user level, which the hub settles when the character lands.
    int gems = user->gem;
    int level = user->userLevel;
    // Rows count from zero and levels from one, so the index userLevel is the row of the next
    // level: at level 1 it is row 1, which describes level 2.
    int required =
        DesignData::Instance()->tables()->userLevelTable.dataArray[static_cast<size_t>(level)].requiredexp;
    int reward =
        DesignData::Instance()->tables()->userLevelTable.dataArray[static_cast<size_t>(level)].rewardgem;
    // Exactly the amount required, so one level is gained and 0 is left over.
    user->userExp = required;
    // The field was set directly, so it has to be sent by hand as well.
    user->UpdateServerData({"userExp"});
    FindObjectOfType<GameScene>()->GoLobby();

    ASSERT_TRUE(ReachHub(game));
    game.Frames(1);
    // The hub was loaded anew, so the pointer from before the battle must not be used any more.
    hub = Hub();
    EXPECT_EQ(hub->EnterStage(), 2) << "the next stage is preselected";
    EXPECT_EQ(Text(hub->Label_Stage), "2");
    EXPECT_EQ(user->userLevel, level) << "not before the landing";
    ASSERT_TRUE(Landed(game, 3));
    EXPECT_EQ(user->userLevel, level + 1);
    EXPECT_EQ(user->userExp, 0);
    EXPECT_EQ(user->gem, gems + reward);
    EXPECT_NE(FindObjectOfType<UserLevelUpPopup>(), nullptr);
    EXPECT_EQ(Text(hub->Labal_UserLevel), std::to_string(level + 1));
    game.Frames(5);

    // The stored row must agree with the level, experience and gems seen on the screen, and also
    // hold the stage opened by the battle.
    nlohmann::json row = OwnRow();
    EXPECT_EQ(row["UserLevel"]["N"], std::to_string(level + 1));
    EXPECT_EQ(row["UserExp"]["N"], "0");
    EXPECT_EQ(row["Gem"]["N"], std::to_string(gems + reward));
    EXPECT_EQ(row["MaxStage"]["N"], "2");
}

// A stored stage beyond the reached ones (one past the last stage after clearing it, a device store that
// outlived the account's progress) is turned down: the hub and the stage popup show stage 1, no stars are
// drawn for the stored one, and Start plays stage 1, the stage shown, not the stored one.
TEST(HubScene, AStoredStageOutsideTheReachedStagesIsIgnored) {
    // Left unstarted so that the stage can be stored inside Start, before the hub reads it.
    GameHarness game(false);
    game.Start([] { DeviceStore::SetInt("EnterStage", 50); });
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    // With three stages reached, 50 is still outside, so the refusal depends on the range and not
    // on the player being new.
    User()->maxStage = 3;
    game.Frames(30);
    EXPECT_EQ(Hub()->EnterStage(), 1);
    EXPECT_EQ(Text(Hub()->Label_Stage), "1");
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", 0), 50) << "the stored value is left as it was";
    EXPECT_EQ(Hub()->MissionClearProceed->transform().childCount(), 0) << "no stars for a stage not taken";
    // Setting a stage beyond the reached ones is ignored too.
    Hub()->EnterStage(4);
    // Stage 4 is the first one past a maxStage of 3; refusing it must leave the stored value
    // untouched.
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", 0), 50);
    ASSERT_TRUE(Landed(game, 3));

    // The entrance, then Start, pressed as a player would.
    Button* entrance = Hub()->MapButton->GetComponent<Button>();
    entrance->Click();
    game.Frames(2);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->Label_Stage), "1");
    popup->Button_Start->Click();
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", 0), 1) << "the start stores the stage it shows";
    // The scene number can change before the battle's manager exists, so both are waited for.
    ASSERT_TRUE(
        game.StepUntil([&] { return game.engine().activeScene() == 2 && GameManager::Instance(); }, 3));
    game.Frames(2);
    EXPECT_EQ(GameManager::stage, 1) << "the battle plays the stage the hub showed";
}

// A stage chosen in the popup is the one stored and the one the battle plays.
TEST(HubScene, StartPlaysTheStageChosenInThePopup) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    User()->maxStage = 3;
    ASSERT_TRUE(Landed(game, 3));
    Hub()->ShowStageDetailPopup();
    game.Frames(2);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->Label_Stage), "3") << "the furthest stage is preselected";
    StageSlot* second = nullptr;
    // stageIndex counts from zero, so index 1 is the slot of stage 2.
    for (StageSlot* slot : popup->gameObject()->GetComponentsInChildren<StageSlot>())
        if (slot->stageIndex == 1) second = slot;
    ASSERT_NE(second, nullptr);
    second->Button_StageSlot->Click();
    EXPECT_EQ(Text(popup->Label_Stage), "2");
    // The choice reaches the hub's own label within the click, with no frame in between.
    EXPECT_EQ(Text(Hub()->Label_Stage), "2");
    popup->Button_Start->Click();
    ASSERT_TRUE(
        game.StepUntil([&] { return game.engine().activeScene() == 2 && GameManager::Instance(); }, 3));
    game.Frames(2);
    // Neither the preselected stage 3 nor the default 1 would pass, so the choice must have come
    // through.
    EXPECT_EQ(GameManager::stage, 2);
}

// The stage strip opens with the chosen stage's slot in view, its frame whole, wherever it lies.
TEST(HubScene, TheStageStripShowsTheChosenStage) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    User()->maxStage = 10;
    ASSERT_TRUE(Landed(game, 3));
    // Takes both ends of the strip and several places between, where the needed scroll position
    // differs.
    for (int stage : {1, 2, 3, 5, 8, 9, 10}) {
        SCOPED_TRACE(stage);
        Hub()->EnterStage(stage);
        Hub()->ShowStageDetailPopup();
        game.Frames(2);
        StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->selectedFrame.Get(), nullptr);
        // Both rectangles are in world coordinates, so they can be compared although their parents
        // differ. Only the horizontal edges matter: the frame must start and end inside the
        // viewport.
        Rect frame = popup->selectedFrame->GetComponent<RectTransform>()->GetWorldRect();
        Rect view = popup->StageScroll->viewport->GetWorldRect();
        EXPECT_GE(frame.x, view.x);
        EXPECT_LE(frame.x + frame.w, view.x + view.w);
        // The popup needs to be gone before the next pass, or the search could find the old one
        // with its old scroll position.
        popup->gameObject()->SetActive(false);
        game.Frames(2);
    }
}

// The figures of both top bars stay on one line inside their pills, however large.
TEST(HubScene, TheTopBarFiguresStayOnOneLine) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    GameHarness::SkipTutorials();
    game.Frames(2);
    MainScene* hub = Hub();
    // The figures run from four digits up to 1e15, so the text shown changes in length from pass
    // to pass.
    for (double gold : {9999.0, 1.0e9, 9.99e9, 1.0e12, 1.0e15}) {
        User()->gold = gold;
        User()->gem = 1234567;
        game.Frames(1);
        // Covers the full bar and the simple one, gold and gems each.
        for (const Ref<Label>& figure : {hub->Label_GoldAmount, hub->Label_GoldAmount_Simple,
                                         hub->Label_GemAmount, hub->Label_GemAmount_Simple}) {
            SCOPED_TRACE(figure->text);
            // These are the lines as laid out, so a figure that wrapped would count as two.
            std::vector<Label::Line> lines = figure->ShownLines();
            ASSERT_EQ(lines.size(), 1u);
            // The line's size is taken before the label shrinks it to fit: 200 wide at a scale of
            // 0.5 takes up 100. The half unit allows for rounding.
            EXPECT_LE(lines[0].size.x * figure->FitScale(), figure->rectTransform()->GetWorldRect().w + 0.5f);
        }
    }
}

TEST(HubScene, ActionPointsRefillWhileTheHubIsOpenAndTheCountdownShowsAtZero) {
    MainScene::Clock::duration offset{};
    // Declared before the harness and so destroyed after it: the hub never outlives the clock it
    // was given.
    ClockOverride clock(&offset);
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    UserData* user = User();
    user->actionPoint = 0;
    // The stamp comes from the overridden clock, the same one the hub compares it with.
    user->actionPointLastTime = StoredTimeText::Format(MainScene::clock());
    game.Frames(2);
    MainScene* hub = Hub();
    EXPECT_FALSE(hub->Label_ActionPoint->gameObject()->activeSelf());
    EXPECT_TRUE(hub->Label_RemainRefillTime->gameObject()->activeSelf());
    // A point takes twelve minutes, so just after the stamp a little less than 12:00 remains. The
    // seconds depend on the run and are left out.
    EXPECT_EQ(Text(hub->Label_RemainRefillTime).substr(0, 3), "11:");

    // Twelve minutes are 720 seconds; one second more earns one point and is far from a second
    // one.
    offset = std::chrono::seconds(721);
    game.Frames(1);
    EXPECT_EQ(user->actionPoint, 1);
    EXPECT_TRUE(hub->Label_ActionPoint->gameObject()->activeSelf());
    // The count and the countdown share their place: the countdown shows at zero points, the count
    // from one point on.
    EXPECT_FALSE(hub->Label_RemainRefillTime->gameObject()->activeSelf());
    game.Frames(3);
    EXPECT_EQ(OwnRow()["ActionPoint"]["N"], "1");

    // A stamp in the future restarts the refill from now instead of waiting for it.
    user->actionPoint = 0;
    user->actionPointLastTime = StoredTimeText::Format(MainScene::clock() + std::chrono::hours(5));
    game.Frames(1);
    EXPECT_EQ(user->actionPointLastTime, StoredTimeText::Format(MainScene::clock()));
}

TEST(HubScene, CharacterLevelUpPaysAndAnnouncesTheNewAttackDamageUpToTheLimit) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    game.Frames(1);
    MainScene* hub = Hub();
    UserData* user = User();
    const auto& rows = DesignData::Instance()->tables()->characterLevelTable.dataArray;
    // The price of the next level stands in the row at index characterLevel.
    int price = rows[static_cast<size_t>(user->characterLevel)].leveluppricegold;
    // Exactly the price, so the purchase is just possible and must leave 0.
    user->gold = price;
    game.Frames(1);
    ASSERT_TRUE(hub->Button_LevelUp->interactable);
    int level = user->characterLevel;
    float before = Temp_PlayerStats::Instance()->attackDamage;
    hub->Button_LevelUp->Click();
    game.Frames(1);
    EXPECT_EQ(user->characterLevel, level + 1);
    EXPECT_EQ(user->gold, 0);
    EXPECT_GT(Temp_PlayerStats::Instance()->attackDamage, before);
    EXPECT_NE(FindGameObject("SplashMessage_AttackDamageChange(Clone)"), nullptr);
    EXPECT_FALSE(hub->Button_LevelUp->interactable) << "no gold left";
    // A click on a button that is off must change nothing.
    hub->Button_LevelUp->Click();
    game.Frames(1);
    EXPECT_EQ(user->characterLevel, level + 1);

    // At the game's maximum level the button gives way to the max-level mark, whatever the gold.
    user->characterLevel = DesignData::Instance()->maxCharacterLevel;
    user->gold = 1e12;
    game.Frames(1);
    EXPECT_FALSE(hub->Button_LevelUp->gameObject()->activeSelf());
    EXPECT_TRUE(hub->Button_MaxLevel->gameObject()->activeSelf());
    // Called directly, as the button is hidden: the method has to keep the limit itself, even with
    // gold to spare.
    hub->CharacterLevelUp();
    game.Frames(1);
    EXPECT_EQ(user->characterLevel, DesignData::Instance()->maxCharacterLevel);
}

TEST(HubScene, QuickClearWithThreeStarsPaysTheStageAndKeepsThePopupOpen) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ASSERT_TRUE(Landed(game, 3));
    UserData* user = User();
    user->missionClear[0] = 111;
    // A single point, so the first quick clear uses it up and the second has to be refused.
    user->actionPoint = 1;
    double gold = user->gold;
    Hub()->ShowStageDetailPopup();
    game.Frames(2);
    StageDetailPopup* popup = FindObjectOfType<StageDetailPopup>();
    ASSERT_NE(popup, nullptr);
    // canQuickClear follows from the stars; isQuickClear is the player's switch, which can be on
    // only when the stars allow it.
    EXPECT_TRUE(popup->canQuickClear);
    popup->ToggleQuickClear();
    EXPECT_TRUE(popup->isQuickClear);
    popup->StartButton();
    EXPECT_EQ(user->actionPoint, 0);
    EXPECT_EQ(user->gold, gold + 50);
    EXPECT_EQ(user->totalPlayCount, 1);
    popup->StartButton();
    EXPECT_EQ(user->gold, gold + 50) << "refused without action points";
    // The jump to a battle takes about a second, so after sixty frames one started by mistake
    // would have shown.
    game.Frames(60);
    EXPECT_EQ(game.engine().activeScene(), 1);
    EXPECT_NE(FindObjectOfType<StageDetailPopup>(), nullptr);
    EXPECT_EQ(Hub()->stageStartCount(), 0);

    // Two stars are not enough: the switch stays off.
    user->missionClear[0] = 11;
    // The stars were changed behind the popup's back, so it is told to read them again. The switch
    // was on and must fall back to off.
    popup->StageDataUpdate();
    EXPECT_FALSE(popup->isQuickClear);
    popup->ToggleQuickClear();
    EXPECT_FALSE(popup->isQuickClear);
    // Its refusal stands in the strip above the card, covering none of the card's text.
    game.Frames(1);
    GameObject* refusal = FindGameObject("SplashMessage_Outgame_Large(Clone)");
    ASSERT_NE(refusal, nullptr);
    Rect message = refusal->GetComponent<RectTransform>()->GetWorldRect();
    Rect card = popup->transform().Find("Panel")->gameObject()->GetComponent<RectTransform>()->GetWorldRect();
    // y grows downwards, so these two checks place the message between the top of the screen, at
    // 0, and the card's upper edge.
    EXPECT_GE(message.y, 0);
    EXPECT_LE(message.y + message.h, card.y);

    // The back key closes the reward notice opened over the popup first, then the popup, which brings the
    // hub's bars back.
    ASSERT_NE(FindGameObject("RewardFrame_Small(Clone)"), nullptr);
    // Stands in for the back key and closes one popup a call, the newest first.
    BackButtonManager::Instance()->RemoveLastPopup();
    game.Frames(1);
    EXPECT_EQ(FindGameObject("RewardFrame_Small(Clone)"), nullptr);
    EXPECT_NE(FindObjectOfType<StageDetailPopup>(), nullptr);
    BackButtonManager::Instance()->RemoveLastPopup();
    game.Frames(1);
    EXPECT_TRUE(Hub()->Top->activeSelf());
    EXPECT_EQ(FindObjectOfType<StageDetailPopup>(), nullptr);
}

TEST(HubScene, TheLevelBarAndItsPopupAtTheTopLevel) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    ASSERT_TRUE(Landed(game, 3));
    MainScene* hub = Hub();
    UserData* user = User();
    // A new player at level 1 with no experience, against the experience of level 2.
    const DesignTables& tables = *DesignData::Instance()->tables();
    // The expected figure comes from row 1, which is level 2, the next level for a player at level
    // 1.
    EXPECT_EQ(Text(hub->Label_UserLevelExp),
              "0/" + std::to_string(tables.userLevelTable.dataArray[1].requiredexp));
    // At the top level there is no next row to measure against, so the label reads MAX, the gauge
    // stays at 0 and the popup does not open.
    user->userLevel = DesignData::Instance()->maxUserLevel;
    hub->UserLevelInfoUpdate();
    EXPECT_EQ(Text(hub->Label_UserLevelExp), "MAX");
    EXPECT_FLOAT_EQ(hub->Slider_ExpGauge->value(), 0);
    hub->ShowUserLevelPopup();
    game.Frames(1);
    EXPECT_EQ(FindGameObject("UserLevelPopup(Clone)"), nullptr);
    // The same call at level 1 opens the popup, which shows that the refusal before was due to the
    // level.
    user->userLevel = 1;
    hub->ShowUserLevelPopup();
    game.Frames(1);
    EXPECT_NE(FindGameObject("UserLevelPopup(Clone)"), nullptr);
}

// Builds a shop row by hand on the hub's canvas, with just the labels and the image this test
// reads.
TEST(HubScene, AnActionPointShopRowShowsItsProduct) {
    GameHarness game;
    ASSERT_TRUE(ReachHub(game));
    // The parts and the product index are assigned before the first frame, after which the row's
    // texts and picture are expected to be filled in.
    GameObject* row = GameObject::Create("ActionPointSlot", &Hub()->Canvas->transform());
    auto* slot = row->AddComponent<ActionPointSlot>();
    slot->Label_Name = UiFactory::CreateLabel(&row->transform(), "Label_Name", "");
    slot->Label_Price = UiFactory::CreateLabel(&row->transform(), "Label_Price", "");
    slot->Image_Icon = UiFactory::CreateImage(&row->transform(), "Image_Icon", {80, 80}, Color::White());
    slot->productIndex = 5;  // ten action points for 20 gems
    game.Frames(1);
    EXPECT_EQ(slot->Label_Name->text,
              Format(LocManager::Instance()->Translate("shop_name_actionpoint_10"), 10));
    EXPECT_EQ(slot->Label_Price->text, "20");
    ASSERT_TRUE(slot->Image_Icon->sprite);
    // A missing picture could still give a placeholder sprite, so having a sprite alone is not
    // enough.
    EXPECT_FALSE(slot->Image_Icon->sprite->placeholder);
}
