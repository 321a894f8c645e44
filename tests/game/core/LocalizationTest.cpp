#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "core/LocManager.h"
#include "core/LocalizationStore.h"
#include "core/LocalizedText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const fs::path kData = GAME_SOURCE_DATA_DIR;

int LogCount(const std::string& fragment) {
    auto lines = Log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

struct LocFixture : ::testing::Test {
    Engine e;
    void SetUp() override {
        DeviceStore::ResetInMemory();
        LocManager::ResetStore();
    }
    void TearDown() override { LocManager::ResetStore(); }
};

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    static const std::regex hole(R"(\{(\d+)(:[^}]*)?\})");
    for (std::sregex_iterator it(text.begin(), text.end(), hole), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

}  // namespace

TEST_F(LocFixture, TranslatesInTheStoredLanguageAndSwitches) {
    LocManager* loc = LocManager::Instance();
    EXPECT_EQ(loc->Translate("warning_notenoughgold"), "골드가 부족해요.");
    loc->SetLanguageChange("en");
    EXPECT_EQ(loc->Translate("warning_notenoughgold"), "Not enough gold.");
    EXPECT_EQ(loc->Translate("label_level"), "Lv.{0}");  // parameters are left for the caller

    LocManager::ResetStore();
    DeviceStore::SetString("Language", "en");
    EXPECT_EQ(loc->Translate("word_max"), "MAX");
    EXPECT_EQ(loc->Translate("word_noown"), "Not owned");
}

TEST_F(LocFixture, MissingTermShowsItselfAndIsLoggedOnce) {
    LocManager* loc = LocManager::Instance();
    const std::string term = "phrase_nosuchterm_for_test";
    int before = LogCount(term);
    EXPECT_EQ(loc->Translate(term), term);
    EXPECT_EQ(loc->Translate(term), term);
    loc->SetLanguageChange("en");
    EXPECT_EQ(loc->Translate(term), term);
    EXPECT_EQ(LogCount(term), before + 1);
}

TEST_F(LocFixture, UnknownLanguageKeepsTheCurrentOne) {
    LocManager* loc = LocManager::Instance();
    loc->SetLanguageChange("fr");
    EXPECT_EQ(LocManager::Store().language(), "ko");
    EXPECT_EQ(loc->Translate("word_on"), "켜기");
}

// A label keeps the term it was set from: a switch of language shows that term's text, even where two
// terms read alike in Korean; a text with values is redone with the same values; a hidden label is up to
// date as soon as it shows; a text the screen put on the label itself is left to the screen.
TEST_F(LocFixture, ALabelFollowsTheTermItWasSetFrom) {
    std::string error;
    ASSERT_TRUE(
        LocManager::Store().LoadText("term\tko\ten\n"
                                     "menu_awakening\t각성\tAwakening\n"
                                     "word_awaken\t각성\tAwaken\n"
                                     "word_count\t{0}개 중 {1}개\t{1} of {0}\n",
                                     "test", &error))
        << error;
    ASSERT_TRUE(LocManager::Store().SetLanguage("ko"));
    auto label = [](const char* name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        return go->AddComponent<Label>();
    };
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    Label* menu = LocalizedText::Bind(label("Menu"), "menu_awakening");
    Label* word = LocalizedText::Bind(label("Word"), "word_awaken");
    Label* count = LocalizedText::Bind(label("Count"), "word_count", LocalizedText::Formatted(5, 2));
    Label* later = LocalizedText::Bind(label("Later", hidden), "menu_awakening");
    Label* own = LocalizedText::Bind(label("Own"), "menu_awakening");
    EXPECT_EQ(menu->text, "각성");
    EXPECT_EQ(word->text, "각성");
    EXPECT_EQ(count->text, "5개 중 2개");
    own->SetText("Mina");

    LocManager::Instance()->SetLanguageChange("en");
    e.Step(1.f / 60);
    struct Case {
        Label* label;
        const char* shown;
    } cases[] = {{menu, "Awakening"}, {word, "Awaken"}, {count, "2 of 5"}, {own, "Mina"}};
    for (const Case& c : cases) EXPECT_EQ(c.label->text, c.shown) << c.label->gameObject()->name;
    hidden->SetActive(true);
    EXPECT_EQ(later->text, "Awakening");

    // Set again from another term, the label follows that one.
    LocalizedText::Bind(menu, "word_awaken");
    LocManager::Instance()->SetLanguageChange("ko");
    e.Step(1.f / 60);
    EXPECT_EQ(menu->text, "각성");
    LocManager::Instance()->SetLanguageChange("en");
    e.Step(1.f / 60);
    EXPECT_EQ(menu->text, "Awaken");
}

TEST(LocalizationStoreTest, ReadsEscapesAndRejectsBadFilesWithTheirLine) {
    LocalizationStore store;
    std::string error;
    ASSERT_TRUE(store.LoadText("term\tko\ten\nskill\t가\\n나\ta\\nb\n", "t.tsv", &error)) << error;
    EXPECT_EQ(store.Find("skill", "ko"), "가\n나");
    EXPECT_EQ(store.Find("skill", "en"), "a\nb");

    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        {"term\tko\ten\na\tb\n", "t.tsv:2"},              // a missing column
        {"term\tko\ten\na\t1\t2\na\t3\t4\n", "t.tsv:3"},  // the same term twice
        {"key\tko\ten\n", "t.tsv:1"},                     // no header
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(store.LoadText(c.text, "t.tsv", &error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
    EXPECT_TRUE(store.Contains("skill"));  // a failed load keeps what was there
}

// Every text of the store is filled in both languages and offers the same parameters in each, so a
// caller's format works whatever the language.
TEST(TermStoreTest, EveryTermHasBothTextsWithTheSameParameters) {
    LocalizationStore store;
    std::string error;
    ASSERT_TRUE(store.LoadFile((kData / "loc/terms.tsv").string(), &error)) << error;
    ASSERT_TRUE(store.HasLanguage("ko"));
    ASSERT_TRUE(store.HasLanguage("en"));
    for (const std::string& term : store.Terms()) {
        auto ko = store.Find(term, "ko"), en = store.Find(term, "en");
        ASSERT_TRUE(ko && en) << term;
        EXPECT_EQ(Placeholders(*ko), Placeholders(*en)) << term;
    }
}

// Every term that the game's code names and every term that the design tables use must be in the store.
TEST(TermStoreTest, NoTermUsedByTheCodeOrTheTablesIsMissing) {
    LocalizationStore store;
    std::string error;
    ASSERT_TRUE(store.LoadFile((kData / "loc/terms.tsv").string(), &error)) << error;

    std::set<std::string> used;
    std::ifstream tables(kData / "terms-used-by-tables.txt");
    ASSERT_TRUE(tables) << "data/terms-used-by-tables.txt is missing";
    for (std::string line; std::getline(tables, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') used.insert(line);
    }
    EXPECT_GT(used.size(), 100u);

    // Term literals in the game's sources, every folder that can put a text on the screen: the lower-case
    // prefixed terms (buttons and menus included) and the category terms. Literals that end in the prefix
    // itself ("quest_", "Artifact/") are completed from table values, listed above.
    static const std::regex literal(
        "\"((?:warning|phrase|popup|word|scene|emotion_talk|mission|quest|label|mirtletbuff|achievement|"
        "button|"
        "menu|shop|item|userlevel|platform)_[a-z0-9_]*[a-z0-9]|"
        "(?:Tutorial|Talk|Artifact|Skill|Tip|Monster|Awakening)/[A-Za-z0-9_]*[A-Za-z0-9])\"");
    const fs::path root = kData.parent_path();
    size_t files = 0;
    for (const char* dir : {"core", "battle", "hub", "progression", "services", "app", "common", "startup",
                            "rules", "platform"}) {
        if (!fs::exists(root / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            ++files;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            std::string text = ss.str();
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                used.insert((*it)[1]);
        }
    }
    EXPECT_GT(files, 0u);

    std::vector<std::string> missing;
    for (const std::string& term : used)
        if (!store.Contains(term)) missing.push_back(term);
    std::string list;
    for (const auto& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " terms are missing from data/loc/terms.tsv:" << list;
}
