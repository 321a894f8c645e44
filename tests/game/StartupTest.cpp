/*
 * Starts the whole game through GameHarness and checks the road from the loading screen to the
 * hub: sign-in, the player's row, the loading lines and their timing, the store popup, a refused
 * sign-in, developer tools and analytics. Most tests step frames until a flag, a label text or the
 * active scene changes, then compare what the game holds with what the server, the log or the
 * analytics recorded. A harness built with false is started by the test itself, so that settings,
 * device store or server can be prepared first. The version table is the exception and calls the
 * parser and comparison directly, without a game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/util/Log.h"
#include "platform/BackendServer.h"
#include "platform/Device.h"
#include "platform/LogViewer.h"
#include "platform/Platform.h"
#include "services/BackEndManager.h"
#include "startup/LoadingScene.h"
#include "tests/game/GameHarness.h"
#include "tests/game/HubTestSupport.h"

using namespace engine;

namespace {

// Looked up on each call instead of kept, so that a test which restarts the game gets the current
// run's object. Null while no such object exists, which is why the waits right after a start test
// the pointer before the flag.
BackEndManager* Server() {
    return FindObjectOfType<BackEndManager>();
}

// Gives an empty text when the loading scene is gone or has no label, so a wait that compares
// texts can go on stepping across a scene change without touching a missing object.
std::string LoadingText() {
    LoadingScene* scene = FindObjectOfType<LoadingScene>();
    return scene && scene->Label_Loading ? scene->Label_Loading->text : "";
}

}  // namespace

TEST(Startup, FirstStartCreatesTheRowWithItsDefaultsAndReachesTheHubTwoSecondsAfterSignIn) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([] { return Server() && Server()->isLoginSuccess; }, 10));
    double signedIn = game.now();
    EXPECT_TRUE(Server()->isNewAccount);
    EXPECT_EQ(Server()->nickName, "Guest");
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    // The sign-in can land anywhere between two half-second ticks, so up to 0.5 s of waiting may
    // come on top of the two seconds: 2.0 to 2.5 passes, and the tolerance of 0.55 leaves a little
    // for the frame steps.
    EXPECT_NEAR(game.now() - signedIn, 2.0, 0.55) << "1 s per success line, tested every 0.5 s";

    // The 15 list and text fields went up in one save, then the hub's first frame saved the first-visit
    // tutorial as begun (and the first battle's as pending); saveCount counts both.
    game.Frames(5);
    nlohmann::json row = OwnRow();
    // Number columns come back as text under "N" and text columns under "S", so the count is
    // compared with a string.
    EXPECT_EQ(row["SaveCount"]["N"], "2");
    EXPECT_EQ(row["TutorialStatus"]["S"], "1,0,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(row["ArtifactUse"]["S"], "-1,-1,-1,-1");
    EXPECT_EQ(row["AchievementRewardStep"]["S"], "-1,-1,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(row["InvestLastTime"]["S"], ",,,");
    EXPECT_EQ(row["NickName"]["S"], "");
    EXPECT_FALSE(row["ActionPointLastTime"]["S"].get<std::string>().empty());
    UserData* user = UserData::Instance();
    ASSERT_NE(user, nullptr);
    // Both lists must have the same length, and the next check keeps two empty lists from passing
    // as equal.
    EXPECT_EQ(user->missionClear.size(), user->stageArtifactGet.size());
    EXPECT_FALSE(user->missionClear.empty());
}

TEST(Startup, SecondStartReadsTheSameRowAndKeepsItsSaveCount) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    UserData::Instance()->gold = 1234;
    UserData::Instance()->UpdateServerData({"gold"});
    std::string inDate = Server()->inDate;
    // Gives the gold save frames to reach the server before the game goes down; the next run then
    // reads it from the row.
    game.Frames(3);
    game.Restart();
    ASSERT_TRUE(game.StepUntil([] { return Server() && Server()->isLoginSuccess; }, 10));
    EXPECT_FALSE(Server()->isNewAccount);
    EXPECT_EQ(Server()->inDate, inDate);
    // The sign-in's save, the first-visit tutorial's and the gold.
    EXPECT_EQ(UserData::Instance()->saveCount, 3);
    EXPECT_EQ(UserData::Instance()->gold, 1234);
}

TEST(Startup, LoadingLinesFollowTheSignInOnTheHalfSecondTicks) {
    GameHarness game(false);
    // A loading scene whose client is held back: the sign-in flag is raised by hand at 1.7 s.
    game.Start([] {});
    BackEndManager* server = Server();
    ASSERT_NE(server, nullptr);
    // With the component disabled the real sign-in cannot raise the flag, so the moment of success
    // is the test's alone and the ticks can be checked exactly.
    server->SetEnabled(false);
    LoadingScene* scene = FindObjectOfType<LoadingScene>();
    ASSERT_NE(scene, nullptr);
    std::string loginNow = LocManager::Instance()->Translate("scene_loading_loginnow");
    std::string success = LocManager::Instance()->Translate("scene_loading_loginsuccess");
    std::string loaded = LocManager::Instance()->Translate("scene_loading_dataloadsuccess");
    float maxBarBeforeSignIn = 0;
    // 1.7 s lies between two ticks on purpose. The flag raised there is first noticed at the 2.0 s
    // tick; the data line follows one second later at 3.0 and the hub at 4.0.
    while (game.now() < 1.7) {
        game.Frames(1);
        maxBarBeforeSignIn = std::max(maxBarBeforeSignIn, scene->Slider_LoadingBar->value());
        EXPECT_EQ(LoadingText(), loginNow);
    }
    // The bar may fill at most half way while the sign-in is still open.
    EXPECT_LE(maxBarBeforeSignIn, 0.5f);
    server->isLoginSuccess = true;
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == success; }, 1));
    EXPECT_NEAR(game.now(), 2.0, 0.05);
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == loaded; }, 2));
    EXPECT_NEAR(game.now(), 3.0, 0.05);
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 2));
    EXPECT_NEAR(game.now(), 4.0, 0.05);
}

// A newer server version shows the store popup over the start-up screen (the character steps aside) while
// the sign-in and the loading go on; the hub loads as it would without it.
TEST(Startup, ANewerServerVersionShowsTheStorePopupWhileLoadingGoesOn) {
    GameHarness game(false);
    // The server has to be initialized and given its version inside this callback, before the
    // sign-in compares versions. An ASSERT that fails in here leaves only the lambda, not the
    // test.
    game.Start([] {
        platform::BackendClient& backend = platform::Platform::Current().backend();
        ASSERT_TRUE(backend.Initialize(true).IsSuccess());
        ASSERT_TRUE(backend.server().SetLatestVersion("99.0.0").IsSuccess());
    });
    LoadingScene* scene = FindObjectOfType<LoadingScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return scene->GoStorePopup->activeSelf(); }, 3));
    EXPECT_TRUE(Server()->isUpdateRequired);
    EXPECT_FALSE(scene->Character->activeSelf());
    std::string loaded = LocManager::Instance()->Translate("scene_loading_dataloadsuccess");
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == loaded; }, 10)) << "the loading goes on";
    EXPECT_TRUE(scene->GoStorePopup->activeSelf()) << "the popup stays over the screen while it is up";
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 3));
    EXPECT_TRUE(Server()->isLoginSuccess);
}

// Components compare as numbers from the left, so 1.2 is older than 1.10 and 2.0 is newer than
// 1.9.9.9. A missing component ranks below a zero, which makes 1.0 older than 1.0.0.
TEST(Startup, VersionComparisonTable) {
    struct Case {
        const char *a, *b;
        int cmp;
    } cases[] = {{"1.0", "1.0.0", -1}, {"1.0.0", "1.0.0", 0}, {"1.2", "1.10", -1}, {"2.0", "1.9.9.9", 1}};
    for (auto& c : cases) {
        auto a = BackEndManager::ParseVersion(c.a), b = BackEndManager::ParseVersion(c.b);
        // Both results must hold a version before they are dereferenced in the next line.
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(BackEndManager::CompareVersions(*a, *b), c.cmp) << c.a << " vs " << c.b;
    }
    // Two to four numeric components are accepted. One alone, five, a trailing dot, letters and a
    // negative number each give an empty result.
    for (const char* bad : {"", "1", "1.", "1.2.3.4.5", "a.b", "1.-2"})
        EXPECT_FALSE(BackEndManager::ParseVersion(bad)) << bad;
}

// Nothing is clicked after the refusal is lifted: the game has to try again by itself, and the 10
// s limit leaves room for its pause between attempts.
TEST(Startup, ARefusedPlatformSignInShowsItsLineAndIsTriedAgain) {
    GameHarness game(false);
    game.Start([] { platform::Platform::Current().signIn().SetRefuseSignIn(true); });
    std::string fail = LocManager::Instance()->Translate("scene_loading_loginfail");
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == fail; }, 3));
    EXPECT_FALSE(Server()->isLoginSuccess);
    platform::Platform::Current().signIn().SetRefuseSignIn(false);
    ASSERT_TRUE(game.StepUntil([] { return Server()->isLoginSuccess; }, 10));
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 5));
}

// The shipped settings name no developer device: even a device store that carries the id an earlier
// version shipped gets no developer tools. A developer who puts their own device's id into the settings
// gets them, and the log viewer shows the log's newest lines.
TEST(Startup, DeveloperModeNeedsTheDevelopersOwnIdInTheSettings) {
    const std::string formerlyShipped = "6436bdaa6aacb5c2e778c7d9115b84b7";
    // True as soon as one of the three signs is there, so a false result proves that all of them
    // are absent. It reads the loading scene's objects, so it may be called only while that scene
    // is up, hence the mere two frames after the start.
    auto developerTools = [] {
        LoadingScene* scene = FindObjectOfType<LoadingScene>();
        return scene->Reporter->activeSelf() || scene->GuestDelete->activeSelf() ||
               Log::Contains("/ ********** DEV ACCOUNT ACTIVATED ***************** /");
    };
    {
        GameHarness game(false);
        engine::DeviceStore::SetString("DeviceUniqueId", formerlyShipped);
        // Lines from an earlier run would satisfy the banner search, so the log is emptied before
        // the start.
        Log::ClearLines();
        game.Start();
        game.Frames(2);
        EXPECT_EQ(platform::Platform::Current().settings().devDeviceId, "");
        EXPECT_FALSE(developerTools());
    }
    {
        GameHarness game(false);
        std::filesystem::path folder = std::filesystem::path(game.dir()) / "gamedata";
        std::filesystem::create_directories(folder);
        // The tables are linked unchanged, so the settings file is the only game data that differs
        // from the shipped set.
        std::filesystem::create_directory_symlink(std::filesystem::path(GAME_SOURCE_DATA_DIR) / "tables",
                                                  folder / "tables");
        std::ifstream shipped(std::string(GAME_SOURCE_DATA_DIR) + "/settings.json");
        nlohmann::json settings = nlohmann::json::parse(shipped);
        settings["devDeviceId"] = platform::Device::UniqueId();
        // The temporary stream closes at the end of this statement, so the file is completely
        // written before the game is pointed at the folder.
        std::ofstream(folder / "settings.json") << settings.dump(2);
        game.UseGameData(folder.string());
        Log::ClearLines();
        game.Start();
        game.Frames(2);
        EXPECT_TRUE(developerTools());
        // The log viewer shows the log's newest lines, the banner among them; the device id is in none.
        LoadingScene* scene = FindObjectOfType<LoadingScene>();
        auto* viewer = scene->Reporter->GetComponent<platform::LogViewer>();
        ASSERT_NE(viewer, nullptr);
        EXPECT_NE(viewer->Label_Log->text.find("DEV ACCOUNT ACTIVATED"), std::string::npos)
            << viewer->Label_Log->text;
        Log::Info("a line written while the viewer is up");
        // The viewer needs some frames to pick up a line written after it opened.
        game.Frames(20);
        EXPECT_NE(viewer->Label_Log->text.find("a line written while the viewer is up"), std::string::npos);
        EXPECT_FALSE(Log::Contains(platform::Device::UniqueId())) << "the device id is never logged";
    }
}

TEST(Startup, TheSaveReportsItsCountersAsAnalyticsEvents) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    UserData* user = UserData::Instance();
    user->maxStage = 3;
    user->questStep = 5;
    user->UpdateServerData({"maxStage", "questStep"});
    // Earlier saves may have reported too, so the newest event is the one to look at, and the list
    // must be non-empty before back() is used.
    auto events = platform::Platform::Current().analytics().Events("ReportMaxStage");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters.at("MaxStage"), 3);
    auto quest = platform::Platform::Current().analytics().Events("ReportQuestStep");
    ASSERT_FALSE(quest.empty());
    EXPECT_EQ(quest.back().parameters.count("QuestStep"), 1u);
}
