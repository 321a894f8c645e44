// The battle screen: the pause and its time stop, the pause opened by the window's focus loss or
// minimising, restart and the return to the hub, the ad claim after a defeat (paid once, never from a
// stale completion), the ranking calls of a new highest stage with the clear popup's record line, the
// NEW mark of a first-seen tip, and the goal arrow as drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/screen/GameOverPopup.h"
#include "battle/screen/GameStartPopup.h"
#include "battle/screen/StageClearPopup.h"
#include "core/ApplicationManager.h"
#include "core/DesignData.h"
#include "core/DesignTables.h"
#include "core/LocManager.h"
#include "engine/core/SdlEvents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRenderer.h"
#include "engine/util/Format.h"
#include "platform/BackendServer.h"
#include "platform/Platform.h"
#include "services/AdsConfirmPopup.h"
#include "services/AdsManager.h"
#include "tests/game/battle/BattleTestSupport.h"

using namespace engine;

namespace {

void Lose(BattleRun& run) {
    run.RunTo(4.1);
    ASSERT_EQ(run.gm()->curGameState(), GameState::Play);
    run.gm()->SetGameState(GameState::GameOver);
    run.game.Frames(1);
    double ended = run.Elapsed();
    run.RunTo(ended + 2.2);
    ASSERT_TRUE(BattleRun::Shown(run.scene()->GameOverPopup));
}

// The window's event as the desktop loop takes it: through SDL's queue and the engine's event poll.
void WindowEvent(GameHarness& game, SDL_WindowEventID id) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = static_cast<Uint8>(id);
    ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
    ASSERT_TRUE(SdlEvents::PollAll(game.engine()));
}

struct SdlEventQueue {
    SdlEventQueue() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~SdlEventQueue() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

}  // namespace

// In play, the window losing its focus opens the pause (time stops, the stick goes); coming back leaves
// the pause up until the player resumes. Minimising opens it again, once even when the focus loss comes
// with it. In the hub there is no pause to open and nothing happens.
TEST(BattleScreen, FocusLossOrMinimisingOpensThePause) {
    SdlEventQueue queue;
    BattleRun run;
    run.Open(1);
    run.RunTo(4.1);
    run.Shield();
    GameScene* scene = run.scene();
    ASSERT_NE(FindObjectOfType<ApplicationManager>(), nullptr) << "the battle scene carries it";
    ASSERT_FALSE(BattleRun::Shown(scene->PausePopup));
    WindowEvent(run.game, SDL_WINDOWEVENT_FOCUS_LOST);
    run.game.Frames(1);
    EXPECT_TRUE(BattleRun::Shown(scene->PausePopup));
    EXPECT_FALSE(BattleRun::Shown(scene->Controller));
    EXPECT_TRUE(Time::IsStopped());
    WindowEvent(run.game, SDL_WINDOWEVENT_FOCUS_GAINED);
    run.game.Frames(10);
    EXPECT_TRUE(BattleRun::Shown(scene->PausePopup)) << "coming back does nothing";
    EXPECT_EQ(run.gm()->curGameState(), GameState::Play);

    scene->ResumeGame();
    ASSERT_FALSE(Time::IsStopped());
    int opened = 0;
    ApplicationManager::OpenPausePopup = [&opened, inner = ApplicationManager::OpenPausePopup] {
        ++opened;
        inner();
    };
    WindowEvent(run.game, SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(run.game, SDL_WINDOWEVENT_MINIMIZED);
    run.game.Frames(1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(BattleRun::Shown(scene->PausePopup));
    EXPECT_TRUE(Time::IsStopped());

    // Leaving the battle takes the hook with it.
    scene->ExitGame();
    ASSERT_TRUE(run.game.StepUntil([&] { return run.game.engine().activeScene() == 1; }, 2));
    EXPECT_FALSE(ApplicationManager::OpenPausePopup);
    WindowEvent(run.game, SDL_WINDOWEVENT_RESTORED);
    WindowEvent(run.game, SDL_WINDOWEVENT_FOCUS_LOST);
    run.game.Frames(5);
    EXPECT_FALSE(Time::IsStopped());
}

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
    EXPECT_EQ(run.gm()->curGameState(), GameState::Play);

    scene->ResumeGame();
    EXPECT_FALSE(Time::IsStopped());
    run.game.Frames(30);
    EXPECT_GT(run.gm()->playTime, played);

    // A restart from the pause screen (another owner's stop held as well) reloads with time running.
    scene->ShowPausePopup();
    Time::HoldStop("Tutorial");
    scene->ReStart();
    run.game.Frames(1);
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(UserData::Instance()->actionPoint, points - 1);
    ASSERT_NE(run.gm(), nullptr);
    EXPECT_EQ(run.gm()->curGameState(), GameState::Start);
}

// Resuming brings the stick back whenever the pause came: during the start popup, the drop or play.
TEST(BattleScreen, ResumingAlwaysShowsTheStick) {
    BattleRun run;
    run.Open(1);
    GameScene* scene = run.scene();
    for (double at : {1.0, 3.5, 4.5}) {
        SCOPED_TRACE(at);
        run.RunTo(at);
        run.Shield();
        scene->ShowPausePopup();
        EXPECT_FALSE(BattleRun::Shown(scene->Controller));
        scene->ResumeGame();
        EXPECT_FALSE(BattleRun::Shown(scene->PausePopup));
        EXPECT_TRUE(BattleRun::Shown(scene->Controller));
        EXPECT_FALSE(Time::IsStopped());
    }
}

TEST(BattleScreen, RestartWithoutActionPointsStays) {
    BattleRun run;
    run.Open(1, [](UserData& u) { u.actionPoint = 0; });
    Lose(run);
    GameManager* gm = run.gm();
    run.scene()->ReStart();
    run.game.Frames(1);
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
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", -1), 1);
    EXPECT_EQ(run.game.engine().activeScene(), 1);
    EXPECT_FALSE(Time::IsStopped());
}

TEST(BattleScreen, LobbyAfterClearStoresTheNextStage) {
    BattleRun run;
    run.Open(1);
    run.RunTo(4.1);
    run.Shield();
    run.gm()->SetGameState(GameState::StageClear);
    run.game.Frames(1);
    run.RunTo(run.Elapsed() + 3.2);
    ASSERT_TRUE(BattleRun::Shown(run.scene()->StageClearPopup));
    run.scene()->GoLobby();
    run.game.Frames(2);
    EXPECT_EQ(DeviceStore::GetInt("EnterStage", -1), 2);
}

TEST(BattleScreen, AdClaimPaysOnceAndStaleCompletionPaysNothing) {
    AdsManager::ResetFlags();
    BattleRun run;
    double goldBefore = 0;
    run.Open(1, [&](UserData& u) { goldBefore = u.gold; });
    Lose(run);
    GameManager* gm = run.gm();
    GameScene* scene = run.scene();
    auto* popup = scene->GameOverPopup->GetComponent<GameOverPopup>();
    int shownGold = gm->playGoldReward;
    ASSERT_GT(shownGold, 0);

    // A completion left over from an earlier ad pays nothing.
    AdsManager::isWatchingComplete = true;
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
    int adsBefore = UserData::Instance()->totalAdsCount;
    ASSERT_TRUE(run.game.StepUntil([&] { return UserData::Instance()->gold > goldBefore; }, 10));
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore + shownGold);
    EXPECT_EQ(UserData::Instance()->totalAdsCount, adsBefore + 1);
    EXPECT_FALSE(popup->LockRewardFrame->activeSelf());
    EXPECT_FALSE(AdsManager::isWatchingComplete);

    // The claim is gone, and a second grant through the same path pays nothing.
    run.game.Frames(2);
    EXPECT_FALSE(popup->Button_AdsClaim->gameObject()->activeSelf());
    gm->CompensateAdsReward();
    EXPECT_DOUBLE_EQ(UserData::Instance()->gold, goldBefore + shownGold);
}

namespace {

// How the player stands with the ranking when a clear raises the highest stage.
struct RankingCase {
    const char* name;
    bool nickname;     // a nickname is set, so the clear sends its score
    bool entryBefore;  // the player is already ranked (with the old highest stage)
    bool readFails;    // the own-rank read fails (the server is gone)
    const char* line;  // the record line after the clear; empty: the template's text stays
};

void PrintTo(const RankingCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearRanking : public ::testing::TestWithParam<RankingCase> {};

platform::BackendResult OwnRank() {
    BackEndManager* server = BackEndManager::Instance();
    return platform::Platform::Current().backend().GetMyRank(server ? server->rankingId : "");
}

}  // namespace

// A clear that raises the highest stage queues the new score and reads the player's place at once (before
// the score arrives) into the clear popup's record line, against the embedded server. No entry yet or a
// failed read leaves the line as the template has it; without a nickname nothing goes to the ranking.
TEST_P(ClearRanking, ANewHighestStageGoesToTheRankingAndTheRecordLineShowsThePlace) {
    const RankingCase& c = GetParam();
    BattleRun run;
    run.Open(1, [&](UserData&) {
        BackEndManager* server = BackEndManager::Instance();
        platform::BackendClient& backend = platform::Platform::Current().backend();
        if (c.nickname) {
            backend.CreateNicknameQueued("Runner", {});
            server->nickName = "Runner";
        }
        if (c.entryBefore)
            backend.UpdateRankingQueued(server->rankingId, "User", server->inDate,
                                        platform::BackendParams().Add("MaxStage", 1), {});
        run.game.Frames(2);
    });
    if (c.entryBefore) {
        ASSERT_TRUE(OwnRank().IsSuccess()) << OwnRank().ToString();
    }
    run.RunTo(4.1);
    run.Shield();
    GameScene* scene = run.scene();
    Label* line = scene->StageClearPopup->GetComponent<StageClearPopup>()->Label_Description.Get();
    ASSERT_NE(line, nullptr);
    std::string templateText = line->text;
    if (c.readFails) platform::Platform::Current().backend().server().Close();
    run.gm()->SetGameState(GameState::StageClear);
    ASSERT_TRUE(run.game.StepUntil([&] { return BattleRun::Shown(scene->StageClearPopup); }, 5));
    run.game.Frames(2);
    EXPECT_EQ(UserData::Instance()->maxStage, 2);
    EXPECT_EQ(line->text,
              *c.line ? Format(LocManager::Instance()->Translate("scene_game_achievemaxstage"), c.line)
                      : templateText);
    if (c.readFails) return;
    // The queued score has arrived by now: the ranking holds the new highest stage, or nothing at all.
    platform::BackendResult rank = OwnRank();
    if (c.nickname) {
        ASSERT_TRUE(rank.IsSuccess()) << rank.ToString();
        EXPECT_EQ(rank.GetJson()["rows"][0]["score"]["N"], "2");
    } else {
        EXPECT_EQ(rank.statusCode(), 404);
    }
}

INSTANTIATE_TEST_SUITE_P(BattleScreen, ClearRanking,
                         ::testing::Values(RankingCase{"NoEntryYet", true, false, false, ""},
                                           RankingCase{"AnEntry", true, true, false, "100.0"},
                                           RankingCase{"FailedRead", true, true, true, ""},
                                           RankingCase{"NoNickname", false, false, false, ""}),
                         [](const ::testing::TestParamInfo<RankingCase>& i) {
                             return std::string(i.param.name);
                         });

// The mission list under the timer reads each of the stage's missions with its value, in the language of
// the device (stage 1: clear it, defeat 10 monsters, clear within 60 s).
TEST(BattleScreen, TheMissionListReadsEachMissionWithItsValue) {
    const std::pair<const char*, std::vector<std::string>> languages[] = {
        {"ko", {"스테이지 클리어", "몬스터 10마리 처치", "60초 안에 클리어"}},
        {"en", {"Clear the stage", "Defeat 10 monsters", "Clear within 60 seconds"}}};
    for (const auto& [language, lines] : languages) {
        SCOPED_TRACE(language);
        BattleRun run;
        run.Open(1, [&](UserData&) { LocManager::Instance()->SetLanguageChange(language); });
        run.RunTo(1);
        std::vector<std::string> shown;
        for (Transform* row : run.scene()->Mission->transform().children())
            if (Transform* label = row->Find("Label_Description"))
                shown.push_back(label->gameObject()->GetComponent<Label>()->text);
        EXPECT_EQ(shown, lines);
        LocManager::Instance()->SetLanguageChange("ko");
    }
}

// The level bar over the result popups reads as the hub's does: the experience against what the next
// level needs, "MAX" with an empty gauge at the top level and wherever the table has no next level, a full
// gauge when nothing is needed or more than enough was earned.
TEST(BattleScreen, TheLevelBarOverTheResultReadsAsTheHubs) {
    BattleRun run;
    run.Open(1);
    run.RunTo(4.1);
    run.Shield();
    GameScene* scene = run.scene();
    run.gm()->SetGameState(GameState::StageClear);
    ASSERT_TRUE(run.game.StepUntil([&] { return BattleRun::Shown(scene->StageClearPopup); }, 5));
    EXPECT_TRUE(BattleRun::Shown(scene->Top));
    const auto& levels = DesignData::Instance()->tables()->userLevelTable.dataArray;
    EXPECT_EQ(scene->Labal_UserLevel->text, "1");
    EXPECT_EQ(scene->Label_UserLevelExp->text, "1/" + std::to_string(levels[1].requiredexp))
        << "the clear's experience point, after the settlement";

    ASSERT_EQ(levels.size(), 50u);
    ASSERT_EQ(levels[0].requiredexp, 0) << "the row before level 1 needs nothing";
    const std::string max = LocManager::Instance()->Translate("word_max");
    struct Case {
        int level, exp;
        std::string label;
        float gauge;
    };
    const Case cases[] = {
        {1, 1, "1/2", 0.5f},
        {1, 5, "5/2", 1.f},  // more than enough: full
        {1, -3, "-3/2", 0.f},
        {0, 5, "5/0", 1.f},  // nothing needed: full
        {49, 0, "0/" + std::to_string(levels[49].requiredexp), 0.f},
        {50, 7, max, 0.f},  // the top level
        {51, 7, max, 0.f},  // past it
        {-1, 3, max, 0.f},
    };
    UserData* user = UserData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        user->userLevel = c.level;
        user->userExp = c.exp;
        scene->UserLevelInfoUpdate();
        EXPECT_EQ(scene->Labal_UserLevel->text, std::to_string(c.level));
        EXPECT_EQ(scene->Label_UserLevelExp->text, c.label);
        EXPECT_FLOAT_EQ(scene->Slider_ExpGauge->value(), c.gauge);
    }
}

// A tip seen for the first time carries the NEW mark, whose word sits on its gold plate (a child draws
// over its parent, so the plate cannot hide it), and the tip is marked seen once. Seen tips show no mark.
TEST(BattleScreen, AFirstSeenTipCarriesAReadableNewMark) {
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        BattleRun run;
        run.Open(
            1, [&](UserData& u) { std::fill(u.tip_BookList.begin(), u.tip_BookList.end(), seen ? 0 : -1); });
        run.RunTo(0.5);
        auto* popup = run.scene()->GameStartPopup->GetComponent<GameStartPopup>();
        ASSERT_NE(popup, nullptr);
        GameObject* mark = popup->NewTip.Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->activeInHierarchy(), !seen);
        ASSERT_NE(mark->GetComponent<Image>(), nullptr) << "the plate is the mark itself";
        EXPECT_EQ(mark->GetComponent<Label>(), nullptr);
        Label* word = mark->GetComponentInChildren<Label>(true);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(word->text, LocManager::Instance()->Translate("popup_gamestart_newtip"));
        const std::vector<int>& book = UserData::Instance()->tip_BookList;
        EXPECT_EQ(std::count(book.begin(), book.end(), -1), seen ? 0 : static_cast<long>(book.size()) - 1);
    }
}

namespace {

// The canvas-unit centre of the pixels of one exact colour inside a rectangle of the frame, their
// count, and how far they reach along and across a direction of the screen.
struct Blob {
    int count = 0;
    Vec2 centre;
    float length = 0, width = 0;
};
Blob PixelsOf(SDL_Surface* frame, const Rect& canvasArea, const Rect& viewport, SDL_Color colour,
              Vec2 along) {
    Blob b;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return b;
    float k = viewport.w / 720.f;
    int x0 = std::max(0, static_cast<int>(viewport.x + canvasArea.x * k));
    int y0 = std::max(0, static_cast<int>(viewport.y + canvasArea.y * k));
    int x1 = std::min(rgba->w, static_cast<int>(viewport.x + (canvasArea.x + canvasArea.w) * k) + 1);
    int y1 = std::min(rgba->h, static_cast<int>(viewport.y + (canvasArea.y + canvasArea.h) * k) + 1);
    std::vector<Vec2> points;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (p[0] == colour.r && p[1] == colour.g && p[2] == colour.b)
                points.push_back({(x + 0.5f - viewport.x) / k, (y + 0.5f - viewport.y) / k});
        }
    SDL_FreeSurface(rgba);
    b.count = static_cast<int>(points.size());
    if (points.empty()) return b;
    for (Vec2 p : points) b.centre = b.centre + p;
    b.centre = b.centre * (1.f / static_cast<float>(points.size()));
    Vec2 across{-along.y, along.x};
    float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f;
    for (Vec2 p : points) {
        float t = Vec2::Dot(p - b.centre, along), s = Vec2::Dot(p - b.centre, across);
        lo = std::min(lo, t), hi = std::max(hi, t), left = std::min(left, s), right = std::max(right, s);
    }
    b.length = hi - lo, b.width = right - left;
    return b;
}

}  // namespace

// The goal arrow as drawn: with the goal in each of eight directions around the player, the head's pixels
// lie ahead of the shaft's along the goal's direction on the screen, and the head is longer than it is
// wide there (its tip is its sharpest corner), so the arrow reads as pointing at the goal.
TEST(BattleScreen, TheGoalArrowIsDrawnPointingAtTheGoal) {
    BattleRun run;
    run.Open(1);
    Renderer& r = run.game.engine().Module<Renderer>();
    RendererOptions options;
    options.headless = true;
    ASSERT_TRUE(r.Open(options));
    run.RunTo(4.5);
    ASSERT_EQ(run.gm()->curGameState(), GameState::Play);
    run.Shield();
    // The arrow comes up a few seconds into play.
    ASSERT_TRUE(run.game.StepUntil([&] { return BattleRun::Shown(run.scene()->GoalNavigation); }, 15));
    GameObject* nav = run.scene()->GoalNavigation.Get();
    GameObject* goal = run.gm()->_Goal.Get();
    ASSERT_NE(goal, nullptr);
    Transform* head = nav->transform().Find("NavigationImage/Head");
    Transform* shaft = nav->transform().Find("NavigationImage/Shaft");
    Transform* back = nav->transform().Find("ArrowBack");
    ASSERT_TRUE(head && shaft && back);
    // The two pieces in colours of their own, to tell them apart in the frame.
    const SDL_Color headColour{255, 0, 0, 255}, shaftColour{0, 0, 255, 255};
    head->gameObject()->GetComponent<Image>()->color = Color(1, 0, 0, 1);
    shaft->gameObject()->GetComponent<Image>()->color = Color(0, 0, 1, 1);
    Rect area = RectOf(back->gameObject())->GetWorldRect();

    for (int k = 0; k < 8; ++k) {
        float a = static_cast<float>(k) * 45 * kDeg2Rad;
        Vec3 player = run.player()->transform().position();
        goal->transform().SetPosition(player + Vec3(10 * std::cos(a), 10 * std::sin(a), 0));
        run.game.Frames(90);  // the arrow turns towards its target over a few frames
        r.Render();
        run.game.engine().Module<UiRenderer>().Render();
        SDL_Surface* frame = r.CopyOutput();
        ASSERT_NE(frame, nullptr);
        Vec2 ahead{std::cos(a), -std::sin(a)};  // the goal's direction on the screen (y down)
        Blob h = PixelsOf(frame, area, r.CanvasViewport(), headColour, ahead);
        Blob s = PixelsOf(frame, area, r.CanvasViewport(), shaftColour, ahead);
        r.EndFrame();
        SDL_FreeSurface(frame);
        ASSERT_GT(h.count, 500) << "direction " << k * 45;
        ASSERT_GT(s.count, 200) << "direction " << k * 45;
        Vec2 d = h.centre - s.centre;
        float dist = std::sqrt(Vec2::Dot(d, d));
        EXPECT_GT(dist, 15) << "direction " << k * 45;
        EXPECT_GT(Vec2::Dot(d, ahead), 0.97f * dist)
            << "direction " << k * 45 << ": head at (" << d.x << ", " << d.y << ") from the shaft";
        EXPECT_GT(h.length, 0.9f * h.width) << "direction " << k * 45;
    }
    r.Close();
}
