/*
 * Checks a settings store that keeps its values in one JSON file, and the helpers that find and
 * make the program's folders. The store is reached through static calls and so is shared; the
 * fixture gives each store test its own folder and empties the store afterwards. A typical case
 * prepares a file, opens it, then looks at the getters, the log, recovery() and the bytes on disk.
 * The account cases follow one path: MakeAccount leaves a file and its previous copy, Spoil ruins
 * the file, and Open, or a later Guard, must bring the account back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "tests/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class DeviceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = (dir / "prefs.json").string();
        Log::ClearLines();
    }
    // The store is static, so values left in memory would show up in the next test of the same
    // process.
    void TearDown() override { DeviceStore::ResetInMemory(); }
    // Reads straight from disk, past the store, to see what was really written. A file that cannot
    // be opened gives an empty string, not an error.
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempDir temp{"store-test"};
    // Refers to the path of temp, so it must stay declared after it: members are initialised in
    // the order of declaration.
    const fs::path& dir = temp.path();
    std::string file;
};

}  // namespace

TEST_F(DeviceStoreTest, ValuesSurviveReopenWithTheirTypes) {
    ASSERT_TRUE(DeviceStore::Open(file));
    DeviceStore::SetInt("BGM", 0);
    // A whole number on purpose: it must still come back through GetFloat and not turn into an int
    // on the way through JSON.
    DeviceStore::SetFloat("volume", 2.0f);
    DeviceStore::SetFloat("tenth", 0.1f);
    DeviceStore::SetString("Language", "en");
    DeviceStore::SetString("quote", "a \"b\"\n\xEC\x95\x88");
    DeviceStore::SetInt("gone", 5);
    DeviceStore::DeleteKey("gone");

    DeviceStore::Close();
    // Close also drops the values from memory, so what is read after the second Open can only come
    // from the file.
    EXPECT_FALSE(DeviceStore::HasKey("BGM"));
    ASSERT_TRUE(DeviceStore::Open(file));
    // The default differs from the stored 0, so a lost key would read as 1 and fail here.
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_EQ(DeviceStore::GetFloat("volume"), 2.0f);
    // Compared exactly, not nearly: 0.1f has no exact decimal or binary form, so the text written
    // must carry enough digits to give back the same float.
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
    // The file is read while the store is still open: a setter writes at once and does not wait
    // for Close.
    auto j = nlohmann::json::parse(Read(file));
    EXPECT_EQ(j["EnterStage"], 3);

    // A stale temporary file from a crash does not stop the next write.
    std::ofstream(file + ".tmp") << "half a fi";
    DeviceStore::SetInt("EnterStage", 4);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_EQ(nlohmann::json::parse(Read(file))["EnterStage"], 4);
}

TEST_F(DeviceStoreTest, DamagedFileIsSetAsideAndDefaultsUsed) {
    // Three kinds of damage: an object cut short, valid JSON whose top level is an array, and
    // bytes that are no JSON at all.
    for (const char* damaged : {"{\"BGM\": 0,", "[1, 2]", "\x01\x02garbage"}) {
        std::ofstream(file, std::ios::trunc) << damaged;
        Log::ClearLines();
        // Damage does not make Open fail; the store opens empty and usable.
        ASSERT_TRUE(DeviceStore::Open(file));
        EXPECT_FALSE(DeviceStore::HasKey("BGM"));
        EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 1);
        EXPECT_TRUE(Log::Contains("damaged"));
        // The damaged file was moved, not copied, and no new one is written until the first setter
        // runs.
        EXPECT_FALSE(fs::exists(file));

        int aside = 0;
        std::string kept;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
                ++aside;
                kept = Read(e.path().string());
            }
        // Copies set aside in earlier rounds are still in the folder, so the count grows from 1 to
        // 3 and only a lower bound holds in each round.
        EXPECT_GE(aside, 1);
        // Only one write per round. A second would leave a previous copy holding BGM, the next
        // round's Open would restore it, and the HasKey check above would fail.
        DeviceStore::SetInt("BGM", 1);  // the store works on
        EXPECT_EQ(nlohmann::json::parse(Read(file))["BGM"], 1);
        DeviceStore::Close();
    }
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    // One copy per round: the names must differ even when the files are set aside in quick
    // succession.
    EXPECT_EQ(aside, 3);  // nothing damaged was overwritten
}

TEST_F(DeviceStoreTest, UnknownEntriesAreSkippedOthersKept) {
    std::ofstream(file) << R"({"BGM": 0, "list": [1], "flag": true, "Language": "en"})";
    ASSERT_TRUE(DeviceStore::Open(file));
    // Entries the store has no type for, here an array and a boolean, do not make the whole file
    // count as damaged; their neighbours still load.
    EXPECT_EQ(DeviceStore::GetInt("BGM", 1), 0);
    EXPECT_EQ(DeviceStore::GetString("Language"), "en");
    EXPECT_FALSE(DeviceStore::HasKey("list"));
    EXPECT_TRUE(Log::Contains("list"));
}

TEST_F(DeviceStoreTest, MissingFolderLogsThePathAndKeepsValuesInMemory) {
    const std::string missing = (dir / "no" / "such" / "prefs.json").string();
    // Open does not create missing parent folders. It returns false and names the folder in the
    // log, yet setters and getters go on working in memory.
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
    // Copied before the variables change, since setenv may invalidate what getenv returned.
    // Afterwards the old pointers serve only to tell a variable that was set from one that was
    // not.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    Paths::SetAppName("demo");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Paths::UserDataDir(), "/tmp/xdg/demo");
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Paths::UserDataDir(), "/home/someone/.local/share/demo");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(Paths::UserDataDir(), "/home/someone/.local/share/demo");

    // A variable that was not set before is removed again, not set to an empty text, so later
    // tests see the environment as it was.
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
    // Without the variable, the folder is the one named by GAME_SOURCE_DATA_DIR.
    EXPECT_EQ(Paths::DataDir(), GAME_SOURCE_DATA_DIR);
    ::setenv("DEMO_DATA", "/opt/data", 1);
    // DataFile looks at the variable on this call, so a change takes effect although DataDir was
    // already asked once.
    EXPECT_EQ(Paths::DataFile("tables/a.json"), "/opt/data/tables/a.json");
    if (old)
        ::setenv("DEMO_DATA", saved.c_str(), 1);
    else
        ::unsetenv("DEMO_DATA");
}

TEST(Paths, EnsureDirCreatesParentsAndReportsFailure) {
    TempDir temp("paths-test");
    fs::path base = temp.path() / "made";
    EXPECT_TRUE(Paths::EnsureDir((base / "a" / "b").string()));
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    // The folders made are their owner's only: the data folder holds the platform account's secret.
    for (const fs::path& made : {base, base / "a", base / "a" / "b"}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0);
        // The mask drops the file type bits and leaves the permissions, which must be exactly 0700
        // for the parents made on the way as well as for the last folder.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    // A plain file where a parent folder is needed makes the creation fail whatever rights the
    // user running the test has.
    std::ofstream((base / "file").string()) << "x";
    Log::ClearLines();
    EXPECT_FALSE(Paths::EnsureDir((base / "file" / "sub").string()));
    EXPECT_TRUE(Log::Contains((base / "file" / "sub").string()));
}

namespace {

// The damage a store file meets: a crash or a full disk while it was written, or a hand edit gone wrong.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* text;     // nullptr: the file is gone
    bool folder = false;  // a folder stands where the file belongs
};

// A value nested 200,000 deep (a 400 kB file): reading it whole would recurse once per level.
const char* DeepText() {
    // Static because Damage keeps only a pointer to the text: the string has to outlive this call
    // and the tests that use it.
    static const std::string text =
        "{\"EnterStage\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
    return text.c_str();
}
// GoogleTest finds this by the argument's type, so it stays in the namespace of Damage. Without it
// a failure would print the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DeviceStoreAccount : public DeviceStoreTest {
protected:
    void Spoil(const std::string& path, const char* text, bool folder = false) {
        // Tested before text, because the folder case has a null text too and would otherwise just
        // delete the file. The file has to go first, as a folder cannot be made in its place.
        if (folder) {
            fs::remove(path);
            // The inner folder keeps the outer one from being empty, so a plain fs::remove cannot
            // clear it away.
            fs::create_directories(fs::path(path) / "inside");
        } else if (text)
            std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
        else
            fs::remove(path);
    }
    // The store of a device that made its platform account, then changed some settings.
    void MakeAccount() {
        // A failed ASSERT leaves only this helper; the calling test would run on.
        ASSERT_TRUE(DeviceStore::Open(file));
        DeviceStore::SetString("PlatformAccountSubject", "p0123456789abcdef01234567");
        DeviceStore::SetString("PlatformAccountSecret", "00112233445566778899aabbccddeeff");
        DeviceStore::SetInt("PlatformSignedIn", 1);
        // This last write matters: the previous copy is the file as it was before it, so the copy
        // holds the subject, the secret and PlatformSignedIn 1, but not EnterStage 12. Without it
        // the copy would lack PlatformSignedIn, which the restore test reads.
        DeviceStore::SetInt("EnterStage", 12);
        DeviceStore::Close();
    }
};
class DeviceStoreDamage : public DeviceStoreAccount, public ::testing::WithParamInterface<Damage> {};

}  // namespace

TEST_P(DeviceStoreDamage, TheAccountIsRestoredFromThePreviousCopy) {
    MakeAccount();
    Spoil(file, GetParam().text, GetParam().folder);
    Log::ClearLines();
    ASSERT_TRUE(DeviceStore::Open(file));
    // Open itself finds the damage and restores; no guarded keys are needed when the file is
    // missing or has the wrong form.
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::Restored);
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSubject"), "p0123456789abcdef01234567");
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSecret"), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(DeviceStore::GetInt("PlatformSignedIn"), 1);
    EXPECT_TRUE(Log::Contains("restored"));
    // The restored store is written back at once; the damaged file is kept aside for a look.
    EXPECT_EQ(nlohmann::json::parse(Read(file))["PlatformAccountSecret"], "00112233445566778899aabbccddeeff");
    // A missing file leaves nothing to set aside, so neither branch runs for it.
    if (GetParam().folder) {
        EXPECT_TRUE(fs::is_directory(DeviceStore::damagedCopy()));
    } else if (GetParam().text) {
        ASSERT_FALSE(DeviceStore::damagedCopy().empty());
        // The copy set aside must match the damaged text byte for byte.
        EXPECT_EQ(Read(DeviceStore::damagedCopy()), GetParam().text);
    }
    DeviceStore::Close();
    ASSERT_TRUE(DeviceStore::Open(file));
    // recovery() speaks of the latest Open: the file written back is sound, so the second Open has
    // nothing to report.
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::None);
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSecret"), "00112233445566778899aabbccddeeff");
}

TEST_P(DeviceStoreDamage, WithoutAUsablePreviousCopyTheLossIsReported) {
    MakeAccount();
    Spoil(file, GetParam().text, GetParam().folder);
    // Cuts the previous copy short as well, so neither file can be parsed.
    std::ofstream(DeviceStore::BackupPath(file), std::ios::trunc) << "{\"PlatformAccountSecret\": \"0011";
    ASSERT_TRUE(DeviceStore::Open(file));
    // Lost even when the main file is simply gone, because a copy beside it shows there was a
    // store. With neither file, Open reports None, as for a new device.
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::Lost);
    EXPECT_FALSE(DeviceStore::HasKey("PlatformAccountSecret"));
    EXPECT_TRUE(Log::Contains("could not be restored"));
    // Both damaged files are kept aside; nothing is overwritten.
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    // The condition groups as (text || folder) ? 2 : 1. A missing main file leaves only the copy
    // to set aside; otherwise both are counted, a folder being listed like a file.
    EXPECT_EQ(aside, GetParam().text || GetParam().folder ? 2 : 1);
}

// The folder case needs its flag, since with a null text alone it would be the same as Gone. The
// lambda turns each name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Kinds, DeviceStoreDamage,
                         ::testing::Values(Damage{"Empty", ""},
                                           Damage{"CutShort", "{\n  \"EnterStage\": 12,\n  \"Plat"},
                                           Damage{"Garbage", "\x01\x02\xff garbage"},
                                           Damage{"NotAnObject", "[1, 2]"}, Damage{"Gone", nullptr},
                                           Damage{"NestedTooDeep", DeepText()},
                                           Damage{"Folder", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that still reads but has lost the account: the store is held to its guarded keys as to its form.
struct Loss {
    const char* name;
    const char* text;
    // Tells whether Guard is called before Open, which then checks the keys while loading, or
    // after it, when Guard itself must notice the loss.
    bool guardBeforeOpen;
};
// Same purpose as the PrintTo for Damage.
void PrintTo(const Loss& l, std::ostream* os) {
    *os << l.name;
}
class DeviceStoreLoss : public DeviceStoreAccount {
protected:
    const std::vector<std::string> keys = {"PlatformAccountSubject", "PlatformAccountSecret"};
    void TearDown() override {
        // The list of guarded keys is static as well; it is emptied so that stores opened by later
        // tests are not held to these keys.
        DeviceStore::Guard({});
        DeviceStoreAccount::TearDown();
    }
};
class DeviceStoreLossCase : public DeviceStoreLoss, public ::testing::WithParamInterface<Loss> {};

TEST_P(DeviceStoreLossCase, TheAccountComesBackFromThePreviousCopyWhichIsNeverOverwritten) {
    MakeAccount();
    Spoil(file, GetParam().text);
    // Guard is called exactly once, on one side of Open or the other, and both orders must end in
    // the same state.
    if (GetParam().guardBeforeOpen) DeviceStore::Guard(keys);
    ASSERT_TRUE(DeviceStore::Open(file));
    if (!GetParam().guardBeforeOpen) DeviceStore::Guard(keys);
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::Restored);
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSubject"), "p0123456789abcdef01234567");
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSecret"), "00112233445566778899aabbccddeeff");
    // The file was valid JSON, yet it is set aside unchanged, like a damaged one, before the
    // restored store takes its place.
    EXPECT_EQ(Read(DeviceStore::damagedCopy()), GetParam().text);
    // Later writes keep the account in the file and in its copy.
    DeviceStore::SetInt("EnterStage", 3);
    // After the second write the file holds 4 and its copy 3, so both files checked below were
    // written after the restore.
    DeviceStore::SetInt("EnterStage", 4);
    for (const std::string& f : {file, DeviceStore::BackupPath(file)})
        EXPECT_EQ(nlohmann::json::parse(Read(f))["PlatformAccountSecret"], "00112233445566778899aabbccddeeff")
            << f;
}

// The texts here all parse as objects, so only the guarded keys can show the loss. A secret stored
// as the number 123 counts as missing, since the key must hold a string.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DeviceStoreLossCase,
    ::testing::Values(
        Loss{"EmptyObject", "{}", true},
        Loss{"KeysRemoved", R"({"EnterStage": 12, "PlatformSignedIn": 1})", true},
        Loss{"SecretOfAnotherType",
             R"({"PlatformAccountSubject": "p0123456789abcdef01234567", "PlatformAccountSecret": 123})",
             true},
        Loss{"EmptySecret", R"({"PlatformAccountSubject": "x", "PlatformAccountSecret": ""})", true},
        Loss{"GuardedAfterOpen", "{}", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an account in the copy either (a device that never signed in), the file is kept as it is; and
// a file holding the account is never replaced by its copy.
TEST_F(DeviceStoreLoss, NothingIsRestoredWhenTheCopyHasNoAccountOrTheFileHasOne) {
    DeviceStore::Guard(keys);
    ASSERT_TRUE(DeviceStore::Open(file));
    DeviceStore::SetInt("EnterStage", 1);
    // The second write creates the previous copy, with EnterStage 1 and no account.
    DeviceStore::SetInt("EnterStage", 2);
    DeviceStore::Close();
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::None);
    // Reading 2 shows that the file was kept; falling back to the copy would give 1.
    EXPECT_EQ(DeviceStore::GetInt("EnterStage"), 2);
    DeviceStore::Close();

    MakeAccount();
    // Puts a different account in the copy, so that a wrong restore would show up as pOther.
    std::ofstream(DeviceStore::BackupPath(file), std::ios::trunc)
        << R"({"PlatformAccountSubject": "pOther", "PlatformAccountSecret": "ffeeddccbbaa99887766554433221100"})";
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::None);
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSubject"), "p0123456789abcdef01234567");
}

TEST_F(DeviceStoreTest, EachWriteKeepsThePreviousFileAsItsCopy) {
    ASSERT_TRUE(DeviceStore::Open(file));
    // Neither the file nor a copy exists yet, which counts as a fresh start and not as a loss.
    EXPECT_EQ(DeviceStore::recovery(), DeviceStore::Recovery::None);  // a new device
    DeviceStore::SetInt("EnterStage", 1);
    DeviceStore::SetInt("EnterStage", 2);
    EXPECT_EQ(nlohmann::json::parse(Read(file))["EnterStage"], 2);
    EXPECT_EQ(nlohmann::json::parse(Read(DeviceStore::BackupPath(file)))["EnterStage"], 1);
    // Deleting a key is a write too: the file loses it while the copy moves on from 1 to 2.
    DeviceStore::DeleteKey("EnterStage");
    EXPECT_FALSE(nlohmann::json::parse(Read(file)).contains("EnterStage"));
    EXPECT_EQ(nlohmann::json::parse(Read(DeviceStore::BackupPath(file)))["EnterStage"], 2);
}

TEST_F(DeviceStoreTest, TheFilesAreTheOwnersOnly) {
    std::ofstream(file) << R"({"BGM": 0})";
    ::chmod(file.c_str(), 0644);  // as an older build left it
    ASSERT_TRUE(DeviceStore::Open(file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Open tightens the mode by itself, before any setter has written the file anew.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Makes the store replace the file and create its copy, so the loop checks the modes of both.
    DeviceStore::SetInt("BGM", 1);
    for (const std::string& f : {file, DeviceStore::BackupPath(file)}) {
        ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
}

// Numbers the store cannot hold read as missing and stay in the file as they were; they are never turned
// into another number or dropped on the next write.
TEST_F(DeviceStoreTest, ValuesBeyondTheirRangeAreRefusedAndKeptInTheFile) {
    // Each number lies outside what the store holds. An int ends at 2147483647 and -2147483648, so
    // 4294967295 and -3000000000 do not fit; a float ends near 3.4e38, so 1e39 does not either,
    // though a double can hold it.
    const struct {
        const char* key;
        const char* json;
    } cases[] = {
        {"Unsigned32", "4294967295"},
        {"AllOnes", "18446744073709551615"},     // would wrap to -1
        {"WrapsToMin", "18446744071562067968"},  // would wrap to INT32_MIN
        {"Negative64", "-3000000000"},
        {"FloatOverflow", "{\"float\": 1e39}"},  // would become infinity, then a deleted key
        {"FloatDoubleMax", "{\"float\": 1.7976931348623157e308}"},
    };
    std::string text = "{\"EnterStage\": 3";
    // Builds one object by hand, such as {"EnterStage": 3, "Unsigned32": 4294967295, ...}, because
    // the setters could not write these numbers.
    for (const auto& c : cases) text += std::string(", \"") + c.key + "\": " + c.json;
    std::ofstream(file) << text << "}";
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::GetInt("EnterStage"), 3);
    for (const auto& c : cases) {
        EXPECT_FALSE(DeviceStore::HasKey(c.key)) << c.key;
        EXPECT_EQ(DeviceStore::GetInt(c.key, 7), 7) << c.key;
        // Asking for the other type does not get round the refusal: both getters give the default
        // 7.
        EXPECT_EQ(DeviceStore::GetFloat(c.key, 7), 7) << c.key;
        EXPECT_TRUE(Log::Contains(std::string("\"") + c.key + "\"")) << c.key;
    }
    // Writing an unrelated key rewrites the whole file, which is where refused entries could get
    // lost.
    DeviceStore::SetInt("EnterStage", 4);
    auto j = nlohmann::json::parse(Read(file));
    EXPECT_EQ(j["EnterStage"], 4);
    // Compared as parsed JSON, so the value counts and not how the number is spelled.
    for (const auto& c : cases) EXPECT_EQ(j[c.key], nlohmann::json::parse(c.json)) << c.key;
    // A setter replaces a kept value.
    DeviceStore::SetInt("AllOnes", 5);
    EXPECT_EQ(DeviceStore::GetInt("AllOnes"), 5);
    EXPECT_EQ(nlohmann::json::parse(Read(file))["AllOnes"], 5);
}

TEST_F(DeviceStoreTest, SettersRefuseWhatCannotBeStoredAndKeepTheOldValue) {
    ASSERT_TRUE(DeviceStore::Open(file));
    ASSERT_TRUE(DeviceStore::SetFloat("volume", 0.5f));
    ASSERT_TRUE(DeviceStore::SetString("name", "ok"));
    // JSON has no form for infinity or NaN, so the setter returns false and leaves 0.5 in place.
    EXPECT_FALSE(DeviceStore::SetFloat("volume", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(DeviceStore::SetFloat("volume", -std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(DeviceStore::SetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    // Strings and keys must be valid UTF-8, and the byte 0xff occurs in no valid sequence.
    EXPECT_FALSE(DeviceStore::SetString("name", "bad \xff byte"));
    EXPECT_FALSE(DeviceStore::SetString("name", "\xed\xa0\x80"));  // a lone surrogate
    EXPECT_FALSE(DeviceStore::SetInt("key \xc0\xaf", 1));          // an overlong form in the key
    EXPECT_TRUE(Log::Contains("\"volume\""));
    EXPECT_TRUE(Log::Contains("\"name\""));
    EXPECT_EQ(DeviceStore::GetFloat("volume"), 0.5f);
    EXPECT_EQ(DeviceStore::GetString("name"), "ok");
    // Reopening shows that the refused calls left the file alone as well as the values in memory.
    DeviceStore::Close();
    ASSERT_TRUE(DeviceStore::Open(file));
    EXPECT_EQ(DeviceStore::GetFloat("volume"), 0.5f);
    EXPECT_EQ(DeviceStore::GetString("name"), "ok");
    // Only volume and name: the refused key added no entry.
    EXPECT_EQ(nlohmann::json::parse(Read(file)).size(), 2u);
}

TEST_F(DeviceStoreTest, AValueOfAnotherTypeNamesTheFileAndTheKeyAndReadsAsMissing) {
    std::ofstream(file) << R"({"PlatformAccountSecret": 123, "Language": "en"})";
    ASSERT_TRUE(DeviceStore::Open(file));
    // Cleared after Open, so the messages looked for below come from the reads and not from
    // loading the file.
    Log::ClearLines();
    // The number 123 is a valid int, so it loads; only reading it as a string fails, and
    // FindString then gives an empty result.
    EXPECT_FALSE(DeviceStore::FindString("PlatformAccountSecret"));
    EXPECT_EQ(DeviceStore::GetString("PlatformAccountSecret", "none"), "none");
    ASSERT_TRUE(Log::Contains("\"PlatformAccountSecret\""));
    EXPECT_TRUE(Log::Contains(file));
    EXPECT_EQ(DeviceStore::FindString("Language"), "en");
}
