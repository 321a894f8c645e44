/*
 * Checks the device helpers, the settings parser, the local platform account and the permissions
 * of the files the platform makes. Much of the state here is process-wide (the device store, the
 * log, the URL opener, the quit handler), so tests reset it at their start or put it back at their
 * end. A new run of the game is imitated by building a second PlatformSignIn over the same device
 * store, often after closing or damaging the store's file. Sign-in answers arrive from Tick, so a
 * test calls Authenticate, then Tick, and then looks at the result.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/PlatformSignIn.h"
#include "platform/Settings.h"
#include "tests/platform/BackendTestSupport.h"

using namespace platform;
using namespace platform_test;

namespace {

// Waits for a file another process writes, trying up to 500 times with 10 ms between tries, so
// about 5 seconds. A file that exists but is still empty counts as not there yet, and a timeout
// gives an empty string.
std::string ReadWhenThere(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        if (in) {
            std::stringstream s;
            s << in.rdbuf();
            if (!s.str().empty()) return s.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "";
}

bool Exists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

TEST(Device, OpensOnlyHttpPagesAndHandsTheAddressOverLiterally) {
    TempDir dir;
    const std::string recorder = dir.File("opener.sh");
    {
        // The script writes its first argument to a temporary name and then renames it, so
        // ReadWhenThere cannot pick up a half-written address. It finds the folder from its own
        // path, $0, and so needs no other argument.
        std::ofstream out(recorder);
        out << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt.tmp\"\n"
               "mv \"$(dirname \"$0\")/opened.txt.tmp\" \"$(dirname \"$0\")/opened.txt\"\n";
    }
    chmod(recorder.c_str(), 0700);
    Device::SetUrlOpener(recorder);

    // The address is full of shell syntax. If a shell parsed it, the part after the semicolon
    // would run id and create the file pwned; an exact copy in opened.txt and no such file show
    // that it travelled as one plain argument.
    const std::string url = "https://shop.example.com/app?id=1&x=;id>" + dir.File("pwned") + "&y=$(id)`id`";
    ASSERT_TRUE(Device::OpenUrl(url));
    EXPECT_EQ(ReadWhenThere(dir.File("opened.txt")), url);
    EXPECT_FALSE(Exists(dir.File("pwned")));

    // Refused here are schemes other than http and https, a leading dash that a program could take
    // for an option, an address with no host, a space or newline in the host, and text with no
    // scheme at all.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com",
                                "-https://x.example", "https://", "https:///path", "https://a b.example",
                                "http://a\nb.example", "", "xdg-open", "mailto:a@example.com"})
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    // The scheme is matched without regard to case.
    EXPECT_TRUE(Device::IsOpenableUrl("HTTP://EXAMPLE.COM/Terms"));

    // An opener that cannot be started must come back as false, not as a silent success.
    Device::SetUrlOpener(dir.File("no-such-opener"));
    EXPECT_FALSE(Device::OpenUrl("https://example.com"));
    // The opener outlives this test, so it is set to a command that does not depend on the
    // temporary folder.
    Device::SetUrlOpener("xdg-open");
}

TEST(Device, TheDeviceIdIsMadeOnceKeptAndNeverLogged) {
    engine::DeviceStore::ResetInMemory();
    // Clearing the log first means the later search covers just the lines written while the id was
    // made and read back.
    engine::Log::ClearLines();
    std::string id = Device::UniqueId();
    EXPECT_TRUE(Settings::IsDeviceId(id)) << id;
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(engine::DeviceStore::GetString("DeviceUniqueId"), id);
    EXPECT_FALSE(engine::Log::Contains(id));
    EXPECT_EQ(Device::AppVersion(), GAME_VERSION);

    int quits = 0;
    Device::SetQuitHandler([&] { ++quits; });
    Device::Quit();
    EXPECT_EQ(quits, 1);
    // The handler holds a reference to the local counter, so it must be removed before the test
    // returns.
    Device::SetQuitHandler({});
}

TEST(Settings, TheShippedFileLoads) {
    std::string error;
    auto s = Settings::Load(std::string(GAME_SOURCE_DATA_DIR) + "/settings.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(Settings::IsUuid(s->rankingId));
}

TEST(Settings, EachBadValueIsNamedInTheError) {
    // The valid base document. Each case below changes one key of it, so a refusal can be put down
    // to that key alone.
    const nlohmann::json good = {
        {"adUnitId", "7305182946150273~4820193756"},   {"rankingId", "746806c2-803e-4463-b2db-de0807f81528"},
        {"storeUrl", "https://store.example.com/app"}, {"termsUrl", "https://example.com/terms"},
        {"privacyUrl", "http://example.com/privacy"},  {"devDeviceId", "6436bdaa6aacb5c2e778c7d9115b84b7"}};
    std::string error;
    ASSERT_TRUE(Settings::FromJson(good, "settings.json", error)) << error;
    nlohmann::json noDeveloper = good;
    // An empty devDeviceId is accepted, but the key itself must be there: erasing it further down
    // is an error. The empty termsUrl among the cases is refused.
    noDeveloper["devDeviceId"] = "";
    ASSERT_TRUE(Settings::FromJson(noDeveloper, "settings.json", error)) << error;

    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // Each value is a near miss: a slash for the tilde, 15 digits where the base has 16, a letter
    // among the digits, upper case hex, a UUID without hyphens or one digit short, a scheme that
    // is not http, an empty address, a number for a string, and 31 hex digits for 32.
    const Case cases[] = {
        {"adUnitId", "7305182946150273/4820193756"},
        {"adUnitId", "730518294615027~4820193756"},
        {"adUnitId", "7305182946150273~482019375a"},
        {"rankingId", "746806C2-803E-4463-B2DB-DE0807F81528"},
        {"rankingId", "746806c2803e4463b2dbde0807f81528"},
        {"rankingId", "746806c2-803e-4463-b2db-de0807f8152"},
        {"storeUrl", "market://details?id=x"},
        {"termsUrl", ""},
        {"privacyUrl", 42},
        {"devDeviceId", "6436BDAA6AACB5C2E778C7D9115B84B7"},
        {"devDeviceId", "6436bdaa6aacb5c2e778c7d9115b84b"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = good;
        doc[c.key] = c.value;
        // Emptied so that the message of the case before cannot satisfy the searches below.
        error.clear();
        EXPECT_FALSE(Settings::FromJson(doc, "settings.json", error)) << c.key << " " << c.value;
        EXPECT_NE(error.find(std::string("\"") + c.key + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("settings.json"), std::string::npos) << error;
    }
    nlohmann::json missing = good;
    missing.erase("devDeviceId");
    EXPECT_FALSE(Settings::FromJson(missing, "settings.json", error));
    EXPECT_NE(error.find("devDeviceId"), std::string::npos);

    TempDir dir;
    EXPECT_FALSE(Settings::Load(dir.File("none.json"), error));
    EXPECT_NE(error.find("none.json"), std::string::npos);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(dir.File("broken.json")) << "{\"adUnitId\": ";
    EXPECT_FALSE(Settings::Load(dir.File("broken.json"), error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
}

TEST(PlatformSignIn, TheLocalAccountIsMadeOnceAndItsTokenSignsInToTheBackend) {
    engine::DeviceStore::ResetInMemory();
    TempDir dir;
    auto configure = [](PlatformSignIn& s) {
        s.Configure({true, false, true, true});
        s.Initialize();
        s.SetDebugLog(false);
        s.Activate();
    };
    PlatformSignIn signIn;
    configure(signIn);
    EXPECT_FALSE(signIn.IsAuthenticated());
    EXPECT_FALSE(signIn.GetIdToken());

    signIn.SetRefuseSignIn(true);
    std::vector<bool> answers;
    // True while Authenticate is still on the stack. The callback expects it to be false, so an
    // answer given from inside the call fails the test; it has to come from Tick.
    bool inside = true;
    signIn.Authenticate([&](bool ok) {
        EXPECT_FALSE(inside);
        answers.push_back(ok);
    });
    inside = false;
    signIn.Tick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(signIn.IsAuthenticated());

    signIn.SetRefuseSignIn(false);
    inside = true;
    signIn.Authenticate([&](bool ok) {
        EXPECT_FALSE(inside);
        answers.push_back(ok);
    });
    inside = false;
    // Still the one refused answer: the second request has been made but not yet answered.
    EXPECT_EQ(answers.size(), 1u);
    signIn.Tick();
    EXPECT_EQ(answers.back(), true);
    auto token = signIn.GetIdToken();
    ASSERT_TRUE(token);

    BackendClient backend(OptionsFor(dir.File("backend.sqlite3"), nullptr));
    ASSERT_TRUE(backend.Initialize(true).IsSuccess());
    // The backend answers 201 when the token makes a new member; the same token in the next run
    // gets 200, for a member that already exists.
    EXPECT_EQ(backend.AuthorizeFederation(*token, "platform", "platform").statusCode(), 201);

    // The next run finds the user signed in, with the same account.
    PlatformSignIn nextRun;
    // Authenticate is not called for this instance. Its signed-in state and token come from the
    // device store that both instances share.
    configure(nextRun);
    EXPECT_TRUE(nextRun.IsAuthenticated());
    EXPECT_EQ(nextRun.GetIdToken(), token);
    EXPECT_EQ(backend.AuthorizeFederation(*nextRun.GetIdToken(), "platform", "platform").statusCode(), 200);
}

// A device store as the tester left it: the account's secret typed as a number. The key reads as
// missing with a warning naming the file and the key, the loss is reported, and the next sign-in makes a
// working account instead of looping on a malformed token.
TEST(PlatformSignIn, AnAccountEntryOfAnotherTypeCountsAsMissing) {
    TempDir dir;
    const std::string store = dir.File("device.json");
    std::ofstream(store)
        << R"({"PlatformAccountSubject": "p0123", "PlatformAccountSecret": 123, "PlatformSignedIn": 1})";
    ASSERT_TRUE(engine::DeviceStore::Open(store));
    engine::Log::ClearLines();
    PlatformSignIn signIn;
    signIn.Configure({true, false, true, true});
    signIn.Initialize();
    // The loss is known straight after Initialize, before any new sign-in is tried.
    EXPECT_TRUE(signIn.accountLost());
    EXPECT_TRUE(engine::Log::Contains(store));
    EXPECT_TRUE(engine::Log::Contains("\"PlatformAccountSecret\""));
    EXPECT_FALSE(signIn.IsAuthenticated());
    EXPECT_FALSE(signIn.GetIdToken());

    bool ok = false;
    signIn.Authenticate([&](bool answer) { ok = answer; });
    signIn.Tick();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(signIn.GetIdToken());
    BackendClient backend(OptionsFor(dir.File("backend.sqlite3"), nullptr));
    ASSERT_TRUE(backend.Initialize(true).IsSuccess());
    // A 201 shows that the replacement account's token is well formed and belongs to a member the
    // backend did not have.
    EXPECT_EQ(backend.AuthorizeFederation(*signIn.GetIdToken(), "platform", "platform").statusCode(), 201);
    EXPECT_TRUE(signIn.accountLost()) << "still reported for the run";
    engine::DeviceStore::Close();
}

// The store's own recovery decides whether the account was lost.
TEST(PlatformSignIn, AStoreThatCouldNotBeRestoredReportsTheAccountLost) {
    TempDir dir;
    const std::string store = dir.File("device.json");
    // Stands for one start of the game: the store is opened again from its file, and a fresh
    // sign-in reads what the store recovered. Damage to the files must therefore be done before
    // calling it.
    auto start = [&] {
        engine::DeviceStore::Open(store);
        auto signIn = std::make_unique<PlatformSignIn>();
        signIn->Configure({true, false, true, true});
        signIn->Initialize();
        return signIn;
    };
    auto first = start();
    EXPECT_FALSE(first->accountLost());
    // An empty callback is allowed, and Tick still completes the sign-in.
    first->Authenticate({});
    first->Tick();
    const std::string token = first->GetIdToken().value();
    engine::DeviceStore::SetInt("EnterStage", 2);  // one more write, so the previous copy holds the account

    std::ofstream(store, std::ios::trunc) << "";  // emptied by a crash
    auto restored = start();
    EXPECT_FALSE(restored->accountLost());
    EXPECT_EQ(restored->GetIdToken(), token);

    // Now neither file can be read: the store is empty and its copy is an unfinished JSON object,
    // so there is nothing to restore the account from.
    std::ofstream(store, std::ios::trunc) << "";
    std::ofstream(engine::DeviceStore::BackupPath(store), std::ios::trunc) << "{";
    auto lost = start();
    EXPECT_TRUE(lost->accountLost());
    EXPECT_FALSE(lost->IsAuthenticated());

    // The copy reads but holds no account (it was kept before the account was made): whether the damaged
    // file held one cannot be known, so the player is asked too.
    std::ofstream(store, std::ios::trunc) << "";
    std::ofstream(engine::DeviceStore::BackupPath(store), std::ios::trunc) << R"({"EnterStage": 2})";
    auto unknown = start();
    EXPECT_EQ(engine::DeviceStore::recovery(), engine::DeviceStore::Recovery::Restored);
    EXPECT_TRUE(unknown->accountLost());
    engine::DeviceStore::Close();
}

// A store that reads but has lost the account ("{}", a secret of another type, a folder in its place)
// while its previous copy holds it: the sign-in comes back with the same account, and no new one is made.
TEST(PlatformSignIn, AStoreThatLostTheAccountSignsInWithTheOneItsCopyHolds) {
    for (const char* spoil :
         {"{}", R"({"PlatformAccountSubject": "p1", "PlatformAccountSecret": 7})", "folder"}) {
        TempDir dir;
        const std::string store = dir.File("device.json");
        ASSERT_TRUE(engine::DeviceStore::Open(store));
        PlatformSignIn first;
        first.Configure({true, false, true, true});
        first.Initialize();
        first.Authenticate({});
        first.Tick();
        const std::string token = first.GetIdToken().value();
        engine::DeviceStore::SetInt("EnterStage", 2);  // the previous copy holds the account
        // Closed first, so that the file is swapped while the store does not have it open.
        engine::DeviceStore::Close();

        // The old file has to go before the folder case, since a directory cannot be created where
        // a regular file stands.
        std::filesystem::remove(store);
        if (std::string(spoil) == "folder")
            std::filesystem::create_directories(store);
        else
            std::ofstream(store) << spoil;
        // Opening must succeed for all three kinds of damage, even with a folder where the file
        // should be.
        ASSERT_TRUE(engine::DeviceStore::Open(store));
        PlatformSignIn next;
        next.Configure({true, false, true, true});
        next.Initialize();
        EXPECT_FALSE(next.accountLost()) << spoil;
        EXPECT_TRUE(next.IsAuthenticated()) << spoil;
        EXPECT_EQ(next.GetIdToken(), token) << spoil;
        engine::DeviceStore::Close();
    }
}

// The data folder holds the platform account's secret and the player's saves: the folder is its owner's
// only, and so is every database file the platform makes in it.
TEST(Platform, TheDataFolderAndItsFilesAreTheOwnersOnly) {
    TempDir dir;
    const std::string data = dir.File("data");
    std::string error;
    // A folder an older build left open to others is closed to them too.
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    // The umask can take bits away from the mode given to mkdir, so chmod makes sure that the
    // folder really starts at 0755.
    ASSERT_EQ(::chmod(data.c_str(), 0755), 0);
    {
        Settings settings;
        Platform p;
        ASSERT_TRUE(p.Open(data, settings, error)) << error;
        ASSERT_TRUE(p.backend().Initialize(true).IsSuccess());
        p.analytics().LogEvent("Test", {{"Value", 1}});
        // The mask drops the file type bits and leaves the permissions. EXPECT is used because a
        // gtest ASSERT returns without a value and would not compile in a lambda that returns one.
        auto mode = [](const std::string& path) {
            struct stat st {};
            EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
            return st.st_mode & 0777;
        };
        EXPECT_EQ(mode(data), 0700u);
        // Checked while the platform is still open, because SQLite normally deletes a -wal file
        // when the last connection to its database closes.
        for (const char* f :
             {"backend.sqlite3", "backend.sqlite3-wal", "device.sqlite3", "device.sqlite3-wal"})
            EXPECT_EQ(mode(data + "/" + f), 0600u) << f;
    }
    const std::string log = dir.File("game.log");
    ASSERT_TRUE(engine::Log::OpenFile(log));
    engine::Log::Info("a line");
    engine::Log::CloseFile();
    struct stat st {};
    ASSERT_EQ(stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
