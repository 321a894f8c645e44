// What the player is told about saves that cannot be written, over whatever screen is up: progress kept
// nowhere (a full disk under both the server's file and the device's outbox) until it is written, with
// the quit asking first meanwhile; and a lasting fault of the server's file, once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "common/SaveRefusedNotice.h"
#include "common/UnsavedQuitPrompt.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/Format.h"
#include "platform/BackendServer.h"
#include "platform/Platform.h"
#include "tests/game/GameHarness.h"

using namespace engine;

namespace {

std::string Line(const std::string& term, const std::string& detail) {
    return Format(LocManager::Instance()->Translate(term), detail);
}

platform::BackendClient& Backend() {
    return platform::Platform::Current().backend();
}

// The backend's retry pause runs on the wall clock: frames go on, a little apart, until `done`.
bool StepUntilWall(GameHarness& game, const std::function<bool()>& done, float seconds) {
    return game.StepUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return done();
        },
        seconds);
}

}  // namespace

TEST(SaveNotice, ProgressSavedNowhereIsToldAtOnceAndAQuitAsksFirst) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    SaveRefusedNotice* notice = FindObjectOfType<SaveRefusedNotice>();
    UnsavedQuitPrompt* prompt = UnsavedQuitPrompt::Current();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(notice->Banner->activeSelf());
    EXPECT_FALSE(UnsavedQuitPrompt::AskBeforeQuit()) << "everything is saved";

    bool full = true;
    Backend().server().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    Backend().outbox().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    UserData* user = UserData::Instance();
    user->gold += 250;
    user->UpdateServerData({"gold"});
    game.Frames(2);
    ASSERT_TRUE(Backend().SavesAtRisk());
    ASSERT_TRUE(notice->Banner->activeSelf());
    EXPECT_EQ(notice->Label_Banner->text,
              Line("warning_progressnotsaved", Backend().headFailure()->GetMessage()));

    // A close asks first; keeping on plays on, and a second close while the prompt is up closes.
    EXPECT_TRUE(UnsavedQuitPrompt::AskBeforeQuit());
    EXPECT_TRUE(prompt->Popup->activeSelf());
    prompt->Button_KeepPlaying->Click();
    EXPECT_FALSE(prompt->Popup->activeSelf());
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_TRUE(UnsavedQuitPrompt::AskBeforeQuit());
    EXPECT_FALSE(UnsavedQuitPrompt::AskBeforeQuit()) << "asked again while the prompt is up";
    prompt->Button_KeepPlaying->Click();

    // Space is freed: the save goes through, the banner goes, and a close no longer asks.
    full = false;
    ASSERT_TRUE(StepUntilWall(
        game, [] { return !Backend().SavesAtRisk(); }, 30));
    game.Frames(1);
    EXPECT_FALSE(notice->Banner->activeSelf());
    EXPECT_FALSE(UnsavedQuitPrompt::AskBeforeQuit());
    platform::BackendResult row = Backend().GetMyData("User", {}, 1);
    EXPECT_EQ(row.GetJson()["rows"][0]["Gold"]["N"], engine::FloatToText(user->gold));

    // Full again, and this time the player quits anyway.
    full = true;
    user->UpdateServerData({"gold"});
    game.Frames(2);
    ASSERT_TRUE(UnsavedQuitPrompt::AskBeforeQuit());
    prompt->Button_Quit->Click();
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_FALSE(UnsavedQuitPrompt::AskBeforeQuit()) << "the player chose";
    full = false;
}

TEST(SaveNotice, ALastingFaultOfTheServersFileIsToldOnceAndTheSavesWaitOnTheDevice) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    SaveRefusedNotice* notice = FindObjectOfType<SaveRefusedNotice>();
    ASSERT_NE(notice, nullptr);
    notice->lastingFaultSeconds = 0.5f;
    Backend().server().SetWriteFaultInjector([] { return SQLITE_CORRUPT; });
    UserData* user = UserData::Instance();
    user->gem += 3;
    user->UpdateServerData({"gem"});
    game.Frames(2);
    ASSERT_TRUE(Backend().headFailure().has_value());
    EXPECT_FALSE(Backend().SavesAtRisk()) << "kept in the outbox";
    EXPECT_GE(Backend().OutboxCount(), 1u);
    ASSERT_TRUE(notice->Banner->activeSelf());
    EXPECT_EQ(notice->Label_Banner->text, Line("warning_serverfault", Backend().headFailure()->GetMessage()));
    EXPECT_FALSE(UnsavedQuitPrompt::AskBeforeQuit()) << "the saves are on the device";
    game.Frames(60);
    EXPECT_FALSE(notice->Banner->activeSelf()) << "told once, for a while";
    user->UpdateServerData({"gem"});
    game.Frames(60);
    EXPECT_FALSE(notice->Banner->activeSelf());
    Backend().server().SetWriteFaultInjector({});  // a quick close
}
