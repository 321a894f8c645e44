// What the start-up screen tells the player when the start cannot go on by itself: a damaged or full
// database file (the server's or the device's), a row the game cannot read, an account the device store
// lost; and the refused save of an earlier run, shown once it is answered.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "common/SaveRefusedNotice.h"
#include "core/LocManager.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "platform/BackendOutbox.h"
#include "platform/BackendServer.h"
#include "platform/Platform.h"
#include "platform/SqliteDb.h"
#include "services/BackEndManager.h"
#include "startup/LoadingScene.h"
#include "tests/game/GameHarness.h"

using namespace engine;

namespace {

BackEndManager* Server() {
    return FindObjectOfType<BackEndManager>();
}
LoadingScene* Scene() {
    return FindObjectOfType<LoadingScene>();
}

std::string LoadingText() {
    LoadingScene* scene = Scene();
    return scene && scene->Label_Loading ? scene->Label_Loading->text : "";
}

std::string Line(const std::string& term, const std::string& detail) {
    return Format(LocManager::Instance()->Translate(term), detail);
}

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 512; ++i) out << "this is no database file ";
}

int LinesContaining(const std::string& fragment) {
    int n = 0;
    for (const std::string& l : Log::Lines())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(StartupFailure, ADamagedServerFileIsNamedOnTheLoadingScreen) {
    GameHarness game(false);
    std::filesystem::path file = std::filesystem::path(game.dir()) / "backend.sqlite3";
    WriteGarbage(file);
    game.Start();
    std::string expected = Line("warning_storagedamaged", file.string());
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == expected; }, 2)) << LoadingText();
    game.Frames(60 * 5);
    EXPECT_EQ(LoadingText(), expected);
    EXPECT_FALSE(Server()->isLoginSuccess);
    EXPECT_EQ(game.engine().activeScene(), 0);
}

// The device database (outbox, analytics, purchase ledger) holds no progress: a damaged one (not a
// database at all, or a page that does not read) is set aside and a new one started; the loading screen
// says once what went with it, and the hub loads once the player has read it.
TEST(StartupFailure, ADamagedDeviceDatabaseIsSetAsideAndTheStartGoesOn) {
    for (bool wholeFile : {true, false}) {
        SCOPED_TRACE(wholeFile ? "random bytes" : "a damaged page");
        GameHarness game(false);
        std::filesystem::path file = std::filesystem::path(game.dir()) / "device.sqlite3";
        if (wholeFile) {
            WriteGarbage(file);
        } else {
            game.Start();
            ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
            game.Stop();
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            const auto size = std::filesystem::file_size(file);
            ASSERT_GT(size, 8192u);
            // The header page stays whole (the file opens); every page after it loses its head.
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            for (std::uintmax_t page = 4096; page + 64 <= size; page += 4096) {
                f.seekp(std::streamoff(page));
                f << "damage!!damage!!damage!!damage!!";
            }
        }
        std::string before;
        {
            std::ifstream in(file, std::ios::binary);
            before.assign(std::istreambuf_iterator<char>(in), {});
        }
        game.Start();
        EXPECT_TRUE(platform::Platform::Current().deviceStorageProblem().IsSuccess());
        const std::string aside = platform::Platform::Current().deviceNotice().aside;
        ASSERT_NE(aside.find(file.string() + ".corrupt-"), std::string::npos) << aside;
        {
            std::ifstream in(aside, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before) << "kept as it was";
        }
        ASSERT_TRUE(game.StepUntil([] { return Server()->isLoginSuccess; }, 10));
        game.Frames(60 * 3);
        LoadingScene* scene = Scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->DeviceNoticePopup->activeSelf());
        EXPECT_EQ(scene->Label_DeviceNotice->text, Line("warning_devicereplaced", aside));
        EXPECT_EQ(game.engine().activeScene(), 0) << "the hub waits until the notice is read";
        scene->Button_DeviceNoticeOk->Click();
        ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 2));
        // The new file keeps this run's saves.
        UserData::Instance()->gold += 5;
        UserData::Instance()->UpdateServerData({"gold"});
        EXPECT_EQ(platform::Platform::Current().backend().OutboxCount(), 1u);
        game.Frames(3);
        EXPECT_EQ(platform::Platform::Current().backend().OutboxCount(), 0u);
        game.Stop();
    }
}

// A device database that cannot be written: the start goes on without the outbox, and says so once.
TEST(StartupFailure, AReadOnlyDeviceDatabaseIsToldOnce) {
    GameHarness game(false);
    game.Start();
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    game.Stop();
    platform::Platform::SetDeviceWriteFault([] { return SQLITE_READONLY; });
    game.Start();
    platform::Platform::SetDeviceWriteFault({});
    ASSERT_TRUE(game.StepUntil([] { return Scene() && Scene()->DeviceNoticePopup->activeSelf(); }, 5));
    EXPECT_EQ(Scene()->Label_DeviceNotice->text,
              Line("warning_devicereadonly", platform::Platform::Current().deviceDatabasePath()));
    ASSERT_TRUE(game.StepUntil([] { return Server()->isLoginSuccess; }, 10));
    Scene()->Button_DeviceNoticeOk->Click();
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 3));
    game.Stop();
}

// The disk fills while the start-up writes the new player's row: the call waits at the head of the queue
// and the screen names the file; once there is room again the start goes on and the line goes.
TEST(StartupFailure, AFullDiskDuringTheStartIsNamedUntilItClears) {
    GameHarness game(false);
    bool full = true;
    game.Start([&] {
        platform::BackendClient& backend = platform::Platform::Current().backend();
        ASSERT_TRUE(backend.Initialize(true).IsSuccess());
        backend.server().SetWriteFaultInjector([&] { return full ? SQLITE_FULL : 0; });
    });
    std::string file = platform::Platform::Current().backend().databasePath();
    std::string expected = Line("warning_storagefull", file);
    ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == expected; }, 5)) << LoadingText();
    EXPECT_FALSE(Server()->isLoginSuccess);
    full = false;
    // The queue's retry pause runs on the wall clock: frames go on until it has passed.
    ASSERT_TRUE(game.StepUntil(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return Server()->isLoginSuccess;
        },
        60));
    EXPECT_TRUE(Server()->failureTerm.empty());
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 5));
}

// The server's file cannot be signed into for good: its accounts table is damaged, or the file cannot be
// written. The line names the file and the problem, for a new player (whose sign-in waits in the queue)
// and for a returning one (whose sign-in answers at once), instead of "Sign-in failed".
TEST(StartupFailure, AServerFileThatCannotBeSignedIntoIsNamed) {
    struct Case {
        int code;
        const char* term;
    } cases[] = {{SQLITE_CORRUPT, "warning_storagedamaged"}, {SQLITE_READONLY, "warning_storagereadonly"}};
    for (const Case& c : cases) {
        for (bool returning : {false, true}) {
            SCOPED_TRACE(std::string(c.term) + (returning ? " returning" : " new"));
            GameHarness game(false);
            if (returning) {
                game.Start();
                ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
                game.Stop();
            }
            game.Start([&] {
                platform::BackendClient& backend = platform::Platform::Current().backend();
                ASSERT_TRUE(backend.Initialize(true).IsSuccess());
                backend.server().SetWriteFaultInjector([&] { return c.code; });
            });
            std::string expected = Line(c.term, platform::Platform::Current().backend().databasePath());
            ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == expected; }, 5)) << LoadingText();
            game.Frames(60 * 3);
            EXPECT_EQ(LoadingText(), expected);
            EXPECT_FALSE(Server()->isLoginSuccess);
            platform::Platform::Current().backend().server().SetWriteFaultInjector({});  // a quick close
        }
    }
}

// A row the game cannot read back, or holding a value the game can never produce (written around the
// server's checks, or before it held values to the game's ranges), names its column and is not read again
// and again.
TEST(StartupFailure, ARowTheGameCannotReadNamesItsColumn) {
    struct Case {
        const char* column;
        const char* value;
    } cases[] = {{"Gem", "3000000000"},
                 {"MissionClear", "'1,x,3'"},
                 {"Gem", "-5"},
                 {"UserLevel", "0"},
                 {"UserLevel", "1000000"},
                 {"Gold", "1e308"},
                 {"ActionPointLastTime", "'06/15/2300 PM 02:00:00'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        GameHarness game;
        ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
        game.Frames(5);
        game.Stop();
        {
            platform::SqliteDb db;
            std::string error;
            ASSERT_TRUE(db.Open(game.dir() + "/backend.sqlite3", error)) << error;
            ASSERT_EQ(db.Exec(std::string("UPDATE \"User\" SET \"") + c.column + "\" = " + c.value),
                      SQLITE_OK);
        }
        Log::ClearLines();
        game.Start();
        std::string expected = Line("warning_rowunreadable", c.column);
        ASSERT_TRUE(game.StepUntil([&] { return LoadingText() == expected; }, 5)) << LoadingText();
        game.Frames(60 * 40);
        EXPECT_EQ(LoadingText(), expected);
        EXPECT_FALSE(Server()->isLoginSuccess);
        EXPECT_EQ(LinesContaining("the player's row"), 1) << "read once, not retried";
    }
}

// device.json and its previous copy are both damaged: the account is gone. The screen says so, and no new
// account is made until the player asks for one.
TEST(StartupFailure, ALostAccountIsToldBeforeANewOneIsMade) {
    GameHarness game(false);
    std::string store = game.dir() + "/device.json";
    std::ofstream(store) << "{\"PlatformAccountSubj";
    std::ofstream(DeviceStore::BackupPath(store)) << "";
    ASSERT_TRUE(DeviceStore::Open(store));
    ASSERT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::Lost);
    game.Start();
    game.Frames(60 * 3);
    LoadingScene* scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Server()->isAccountLost);
    EXPECT_TRUE(scene->AccountLostPopup->activeSelf());
    EXPECT_FALSE(DeviceStore::HasKey("PlatformAccountSubject")) << "no account made behind the player's back";
    EXPECT_FALSE(platform::Platform::Current().backend().IsSignedIn());
    EXPECT_FALSE(Server()->isLoginSuccess);

    scene->Button_NewAccount->Click();
    EXPECT_FALSE(scene->AccountLostPopup->activeSelf());
    ASSERT_TRUE(game.StepUntil([] { return Server()->isLoginSuccess; }, 10));
    EXPECT_TRUE(Server()->isNewAccount);
    EXPECT_TRUE(DeviceStore::HasKey("PlatformAccountSubject"));
    game.Stop();
    DeviceStore::Close();
}

// A save kept on the device from an earlier run that the server refuses when it is sent again is shown
// over the screen with the fields it carried.
TEST(StartupFailure, ARefusedSaveOfAnEarlierRunIsShown) {
    GameHarness game;
    ASSERT_TRUE(game.StepUntil([&] { return game.engine().activeScene() == 1; }, 10));
    int64_t gamer = platform::Platform::Current().backend().gamerId();
    game.Stop();
    {
        platform::BackendOutbox outbox;
        ASSERT_TRUE(outbox.Open(game.dir() + "/device.sqlite3"));
        platform::BackendParams params;
        params.Add("SaveCount", 9).Add("Gold", 1.0);
        ASSERT_NE(outbox.Add(gamer, "User", "no-such-row", params, "gold gem"), 0);
    }
    game.Start();
    ASSERT_TRUE(game.StepUntil(
        [] { return UserData::Instance() && UserData::Instance()->refusedSaveCount == 1; }, 10));
    EXPECT_EQ(UserData::Instance()->lastRefusedSave, "gold gem");
    game.Frames(2);
    GameObject* shown = FindGameObject("SplashMessage_Outgame_Info(Clone)");
    ASSERT_NE(shown, nullptr);
    std::string text;
    for (Label* l : shown->GetComponentsInChildren<Label>()) text += l->text + "|";
    EXPECT_NE(text.find(LocManager::Instance()->Translate("warning_savefailed")), std::string::npos) << text;
    EXPECT_NE(text.find(SaveRefusedNotice::InPlayersWords("gold gem")), std::string::npos) << text;
    EXPECT_EQ(text.find("gold gem"), std::string::npos) << "the record's field names show: " << text;
    EXPECT_EQ(platform::Platform::Current().backend().OutboxCount(), 0u)
        << "refused for good: not sent again";
}
