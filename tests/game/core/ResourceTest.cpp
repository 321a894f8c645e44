/*
 * Checks how sprites are found, cached and replaced by placeholders, and compares the loaded icons
 * with the rows of the game's JSON tables. The sprite cache and the log outlive a single call, so
 * the tests clear what they depend on before loading. One test also redirects the data folder
 * through an environment variable and puts the old value back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/util/Log.h"
#include "engine/util/Paths.h"
#include "tests/TempDir.h"

using namespace engine;

namespace {

// Gives 0 when the table file cannot be opened.
size_t Rows(const std::string& table) {
    std::ifstream in(std::string(GAME_SOURCE_DATA_DIR) + "/tables/" + table + ".json");
    if (!in) return 0;
    return nlohmann::json::parse(in)["dataArray"].size();
}

}  // namespace

TEST(ResourceManagerTest, MissingPathGivesAPlaceholderAndOneLogLine) {
    Engine e;
    // An earlier cached result for the path would skip the lookup, and with it the log line
    // counted below.
    ResourceManager::ClearCache();
    const std::string path = "ShopIcon/no_such_icon_for_test";
    SpritePtr a = ResourceManager::Load(path);
    SpritePtr b = ResourceManager::Load(path);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->placeholder);
    EXPECT_NE(a->shape, SpriteShape::None);
    // The placeholder itself is cached: the second load returns the same pointer and logs nothing
    // more.
    EXPECT_EQ(a, b);
    auto lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(path) != std::string::npos; }),
              1);
    EXPECT_TRUE(ResourceManager::At({}, 3)->placeholder);
    EXPECT_TRUE(ResourceManager::At({}, -1)->placeholder);
}

TEST(ResourceManagerTest, ArraysHoldOneIconPerTableRowAndSurviveSceneChanges) {
    Engine e;
    e.RegisterScene(0, [] { GameObject::Create("ResourceManager")->AddComponent<ResourceManager>(); });
    // The second scene makes its own manager on purpose, so that the one kept from the first scene
    // meets a duplicate. The step after loading lets that duplicate's destruction finish.
    e.RegisterScene(1, [] { GameObject::Create("ResourceManager")->AddComponent<ResourceManager>(); });
    e.LoadSceneNow(0);
    ResourceManager* rm = ResourceManager::Instance();
    ASSERT_NE(rm, nullptr);
    e.LoadSceneNow(1);
    e.Step(1.f / 60);
    EXPECT_EQ(ResourceManager::Instance(), rm);
    EXPECT_EQ(FindObjectsOfType<ResourceManager>().size(), 1u);

    EXPECT_EQ(rm->ArtifactIcon.size(), Rows("ArtifactTable"));
    EXPECT_EQ(rm->AwakeningIcon.size(), Rows("AwakeningTable"));
    EXPECT_EQ(rm->SkillIcon.size(), Rows("SkillTable"));
    EXPECT_EQ(rm->Grade.size(), 6u);
    for (const auto& s : rm->ArtifactIcon) {
        EXPECT_EQ(s->shape, SpriteShape::Image);
        EXPECT_FALSE(s->placeholder);
    }
}

TEST(ResourceManagerTest, EveryIconPathOfTheTablesHasAFile) {
    // A failed ASSERT returns from this lambda only, so the second table is still checked when the
    // first one fails.
    auto check = [](const std::string& table, const std::string& column, const std::string& folder) {
        std::ifstream in(std::string(GAME_SOURCE_DATA_DIR) + "/tables/" + table + ".json");
        ASSERT_TRUE(in) << table;
        ResourceManager::ClearCache();
        const nlohmann::json rows = nlohmann::json::parse(in);
        ASSERT_FALSE(rows["dataArray"].empty()) << table;
        for (const auto& row : rows["dataArray"]) {
            std::string icon = row.value(column, "");
            if (icon.empty()) continue;
            EXPECT_FALSE(ResourceManager::Load(folder + icon)->placeholder) << table << " " << icon;
        }
    };
    Engine e;
    check("ShopTable", "icon_image", "ShopIcon/");
    check("InvestTable", "iconname", "ResIcon/");
}

// The warnings name the data folder in use (FOGRUNNER_DATA here), not the source tree's.
TEST(ResourceManagerTest, WarningsNameTheDataFolderInUse) {
    TempDir temp("fogrunner-sprites");
    std::string folder = temp.path().string();
    const char* before = std::getenv("FOGRUNNER_DATA");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer serves
    // only to tell whether the variable was set.
    std::string saved = before ? before : "";
    setenv("FOGRUNNER_DATA", folder.c_str(), 1);
    Paths::SetAppName("fogrunner");  // its variable is FOGRUNNER_DATA
    Engine e;
    ResourceManager::ClearCache();
    // The last loop looks at every line in the log, so lines left by other tests have to go first.
    Log::ClearLines();
    GameObject::Create("ResourceManager")->AddComponent<ResourceManager>()->LoadSpriteArrays();
    ResourceManager::Load("ShopIcon/gem_pack");
    if (before)
        setenv("FOGRUNNER_DATA", saved.c_str(), 1);
    else
        unsetenv("FOGRUNNER_DATA");
    // Drops the results found in the temporary folder, which later tests would otherwise get from
    // the cache.
    ResourceManager::ClearCache();

    EXPECT_TRUE(Log::Contains("no sprites in " + folder + "/sprites/ArtifactIcon"));
    EXPECT_TRUE(Log::Contains(folder + "/sprites/ShopIcon/gem_pack.png"));
    for (const std::string& line : Log::Lines())
        EXPECT_EQ(line.find("data/sprites"), std::string::npos) << line;
}
