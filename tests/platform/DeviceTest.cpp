#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/Device.h"
#include "platform/PlatformSignIn.h"
#include "platform/Settings.h"
#include "tests/platform/BackendTestSupport.h"

using namespace platform;
using namespace platform_test;

namespace {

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
        std::ofstream out(recorder);
        out << "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt.tmp\"\n"
               "mv \"$(dirname \"$0\")/opened.txt.tmp\" \"$(dirname \"$0\")/opened.txt\"\n";
    }
    chmod(recorder.c_str(), 0700);
    Device::SetUrlOpener(recorder);

    const std::string url = "https://shop.example.com/app?id=1&x=;id>" + dir.File("pwned") + "&y=$(id)`id`";
    ASSERT_TRUE(Device::OpenUrl(url));
    EXPECT_EQ(ReadWhenThere(dir.File("opened.txt")), url);
    EXPECT_FALSE(Exists(dir.File("pwned")));

    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "-https://x.example",
                                "https://", "https:///path", "https://a b.example", "http://a\nb.example", "",
                                "xdg-open", "mailto:a@example.com"})
        EXPECT_FALSE(Device::OpenUrl(refused)) << refused;
    EXPECT_TRUE(Device::IsOpenableUrl("HTTP://EXAMPLE.COM/Terms"));

    Device::SetUrlOpener(dir.File("no-such-opener"));
    EXPECT_FALSE(Device::OpenUrl("https://example.com"));
    Device::SetUrlOpener("xdg-open");
}

TEST(Device, TheDeviceIdIsMadeOnceKeptAndNeverLogged) {
    engine::DeviceStore::ResetInMemory();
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
    Device::SetQuitHandler({});
}

TEST(Settings, TheShippedFileLoads) {
    std::string error;
    auto s = Settings::Load(std::string(GAME_SOURCE_DATA_DIR) + "/settings.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(Settings::IsUuid(s->rankingId));
}

TEST(Settings, EachBadValueIsNamedInTheError) {
    const nlohmann::json good = {{"adUnitId", "7305182946150273~4820193756"},
                                 {"rankingId", "746806c2-803e-4463-b2db-de0807f81528"},
                                 {"storeUrl", "https://store.example.com/app"},
                                 {"termsUrl", "https://example.com/terms"},
                                 {"privacyUrl", "http://example.com/privacy"},
                                 {"devDeviceId", "6436bdaa6aacb5c2e778c7d9115b84b7"}};
    std::string error;
    ASSERT_TRUE(Settings::FromJson(good, "settings.json", error)) << error;
    nlohmann::json noDeveloper = good;
    noDeveloper["devDeviceId"] = "";
    ASSERT_TRUE(Settings::FromJson(noDeveloper, "settings.json", error)) << error;

    struct Case {
        const char* key;
        nlohmann::json value;
    };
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
    EXPECT_EQ(answers.size(), 1u);
    signIn.Tick();
    EXPECT_EQ(answers.back(), true);
    auto token = signIn.GetIdToken();
    ASSERT_TRUE(token);

    BackendClient backend(OptionsFor(dir.File("backend.sqlite3"), nullptr));
    ASSERT_TRUE(backend.Initialize(true).IsSuccess());
    EXPECT_EQ(backend.AuthorizeFederation(*token, "platform", "platform").statusCode(), 201);

    // The next run finds the user signed in, with the same account.
    PlatformSignIn nextRun;
    configure(nextRun);
    EXPECT_TRUE(nextRun.IsAuthenticated());
    EXPECT_EQ(nextRun.GetIdToken(), token);
    EXPECT_EQ(backend.AuthorizeFederation(*nextRun.GetIdToken(), "platform", "platform").statusCode(), 200);
}

}  // namespace
