#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DeviceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("store-test-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.json").string();
        Log::ClearLines();
    }
    void TearDown() override {
        DeviceStore::ResetInMemory();
        fs::remove_all(dir);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
    std::string file;
};

}  // namespace

TEST_F(DeviceStoreTest, ValuesSurviveReopenWithTheirTypes) {
    ASSERT_TRUE(DeviceStore::Open(file));
    DeviceStore::SetInt("BGM", 0);
    DeviceStore::SetFloat("volume", 2.0f);
    DeviceStore::SetFloat("tenth", 0.1f);
    DeviceStore::SetString("Language", "en");
    DeviceStore::SetString("quote", "a \"b\"\n\xEC\x95\x88");
    DeviceStore::SetInt("gone", 5);
    DeviceStore::DeleteKey("gone");

    DeviceStore::Close();
    EXPECT_FALSE(DeviceStore::HasKey("BGM"));
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_EQ(DeviceStore::GetFloat("volume"), 2.0f);
    EXPECT_EQ(DeviceStore::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(DeviceStore::GetString("Language", "ko"), "en");
    EXPECT_EQ(DeviceStore::GetString("quote"), "a \"b\"\n\xEC\x95\x88");
    EXPECT_FALSE(DeviceStore::HasKey("gone"));
    EXPECT_EQ(DeviceStore::GetInt("FX", 1), 1);
    // A value read under another type gives the default.
    EXPECT_EQ(DeviceStore::GetInt("Language", 7), 7);
    EXPECT_EQ(DeviceStore::GetString("BGM", "x"), "x");
}

TEST_F(DeviceStoreTest, WritesAtomicallyLeavingNoTemporaryFile) {
    ASSERT_TRUE(DeviceStore::Open(file));
    DeviceStore::SetInt("EnterStage", 3);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    auto j = nlohmann::json::parse(Read(file));
    EXPECT_EQ(j["EnterStage"], 3);

    // A stale temporary file from a crash does not stop the next write.
    std::ofstream(file + ".tmp") << "half a fi";
    DeviceStore::SetInt("EnterStage", 4);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_EQ(nlohmann::json::parse(Read(file))["EnterStage"], 4);
}

TEST_F(DeviceStoreTest, DamagedFileIsSetAsideAndDefaultsUsed) {
    for (const char* damaged : {"{\"BGM\": 0,", "[1, 2]", "\x01\x02garbage"}) {
        std::ofstream(file, std::ios::trunc) << damaged;
        Log::ClearLines();
        ASSERT_TRUE(DeviceStore::Open(file));
        EXPECT_FALSE(DeviceStore::HasKey("BGM"));
        EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 1);
        EXPECT_TRUE(Log::Contains("damaged"));
        EXPECT_FALSE(fs::exists(file));

        int aside = 0;
        std::string kept;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
                ++aside;
                kept = Read(e.path().string());
            }
        EXPECT_GE(aside, 1);
        DeviceStore::SetInt("BGM", 1);  // the store works on
        EXPECT_EQ(nlohmann::json::parse(Read(file))["BGM"], 1);
        DeviceStore::Close();
    }
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 3);  // nothing damaged was overwritten
}

TEST_F(DeviceStoreTest, UnknownEntriesAreSkippedOthersKept) {
    std::ofstream(file) << R"({"BGM": 0, "list": [1], "flag": true, "Language": "en"})";
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_EQ(DeviceStore::GetString("Language"), "en");
    EXPECT_FALSE(DeviceStore::HasKey("list"));
    EXPECT_TRUE(Log::Contains("list"));
}

TEST_F(DeviceStoreTest, MissingFolderLogsThePathAndKeepsValuesInMemory) {
    const std::string missing = (dir / "no" / "such" / "prefs.json").string();
    EXPECT_FALSE(DeviceStore::Open(missing));
    EXPECT_TRUE(Log::Contains((dir / "no" / "such").string()));
    EXPECT_FALSE(DeviceStore::IsOpen());
    DeviceStore::SetInt("BGM", 0);
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_FALSE(fs::exists(missing));
}

TEST(Paths, UserDataDirFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    Paths::SetAppName("demo");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Paths::UserDataDir(), "/tmp/xdg/demo");
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Paths::UserDataDir(), "/home/someone/.local/share/demo");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(Paths::UserDataDir(), "/home/someone/.local/share/demo");

    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST(Paths, DataDirCanBeOverridden) {
    Paths::SetAppName("demo");  // its variable is DEMO_DATA
    const char* old = std::getenv("DEMO_DATA");
    std::string saved = old ? old : "";
    ::unsetenv("DEMO_DATA");
    EXPECT_EQ(Paths::DataDir(), GAME_SOURCE_DATA_DIR);
    ::setenv("DEMO_DATA", "/opt/data", 1);
    EXPECT_EQ(Paths::DataFile("tables/a.json"), "/opt/data/tables/a.json");
    if (old)
        ::setenv("DEMO_DATA", saved.c_str(), 1);
    else
        ::unsetenv("DEMO_DATA");
}

TEST(Paths, EnsureDirCreatesParentsAndReportsFailure) {
    fs::path base = fs::temp_directory_path() / ("paths-test-" + std::to_string(::getpid()));
    fs::remove_all(base);
    EXPECT_TRUE(Paths::EnsureDir((base / "a" / "b").string()));
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    std::ofstream((base / "file").string()) << "x";
    Log::ClearLines();
    EXPECT_FALSE(Paths::EnsureDir((base / "file" / "sub").string()));
    EXPECT_TRUE(Log::Contains((base / "file" / "sub").string()));
    fs::remove_all(base);
}
