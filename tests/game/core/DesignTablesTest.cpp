/*
 * Holds the committed design tables to the sizes, order and balance the game counts on, and checks
 * that the loader refuses damaged ones with a message that leads to the fault. The first tests
 * load the source folder read-only and look at rows, default values and the holder that hands out
 * tables and limits. The refusal cases work on a temporary copy: one table is changed or deleted
 * there, the whole folder is loaded, and the error text is searched for the file, row and column.
 * Because the rest of the copy stays as committed, the committed tables must load before a refusal
 * says anything about its own case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/DesignData.h"
#include "core/DesignDataError.h"
#include "core/DesignTableReader.h"
#include "core/DesignTables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/TempDir.h"

namespace {

// Shared by the tests that load the real data and by the refusal cases, which copy from it.
// WriteJson is only ever given paths in a temporary folder, so a test run leaves the source data
// as it was.
const std::filesystem::path kTables = std::filesystem::path(GAME_SOURCE_DATA_DIR) / "tables";

// A file that cannot be opened yields an empty string rather than an error; ReadJson then throws,
// since empty text is not valid JSON.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The ordered variant keeps the keys in file order, so a rewritten copy differs from the committed
// table in the broken value and in white space, not in its layout of columns.
nlohmann::ordered_json ReadJson(const std::filesystem::path& p) {
    return nlohmann::ordered_json::parse(ReadAll(p));
}

// The stream is a temporary that is closed at the end of the statement, so the text is fully on
// disk before the caller loads the folder. Earlier contents are replaced.
void WriteJson(const std::filesystem::path& p, const nlohmann::ordered_json& j) {
    std::ofstream(p, std::ios::binary) << j.dump();
}

// Reads the folder anew at each call. A refusal by the loader is thrown out of here and fails the
// calling test.
std::shared_ptr<const DesignTables> LoadCommitted() {
    return DesignTables::Load(kTables);
}

}  // namespace

TEST(DesignTables, CommittedTablesLoadWithTheSizesTheirReadersNeed) {
    auto t = LoadCommitted();
    // These are exact counts where the limits end at the last row, so adding a stage or a level
    // means changing the table, the default limit and this number together. The quest table may
    // grow, hence the lower bound.
    EXPECT_EQ(t->stageTable.dataArray.size(), 300u);
    EXPECT_EQ(t->characterLevelTable.dataArray.size(), 1500u);
    EXPECT_EQ(t->userLevelTable.dataArray.size(), 50u);
    EXPECT_GE(t->questTable.dataArray.size(), 1496u);
    EXPECT_EQ(t->investTable.dataArray.size(), 4u);
    EXPECT_EQ(t->awakeningPriceTable.dataArray.size(), 51u);
    EXPECT_FALSE(t->itemTable.dataArray.empty());
    // Index columns that readers take as positions, and user levels counted from 1.
    for (size_t i = 0; i < t->artifactTable.dataArray.size(); ++i)
        EXPECT_EQ(t->artifactTable.dataArray[i].Index(), int(i));
    // With index equal to position, dataArray[index] finds the row without a search. Inserting a
    // row in the middle therefore means renumbering all rows behind it.
    for (size_t i = 0; i < t->skillTable.dataArray.size(); ++i)
        EXPECT_EQ(t->skillTable.dataArray[i].index, int(i));
    for (size_t i = 0; i < t->shopTable.dataArray.size(); ++i)
        EXPECT_EQ(t->shopTable.dataArray[i].index, int(i));
    for (size_t i = 0; i < t->questTable.dataArray.size(); ++i)
        EXPECT_EQ(t->questTable.dataArray[i].index, int(i));
    // Row 0 is user level 1 and row 49 is level 50, so a level is looked up at level - 1.
    for (size_t i = 0; i < t->userLevelTable.dataArray.size(); ++i)
        EXPECT_EQ(t->userLevelTable.dataArray[i].index, int(i) + 1);
    // Every grade of every part exists; bosses come on a regular rhythm.
    for (int grade = 1; grade <= 6; ++grade)
        for (int part = 0; part < 4; ++part)
            EXPECT_TRUE(
                std::any_of(t->artifactTable.dataArray.begin(), t->artifactTable.dataArray.end(),
                            [&](const ArtifactTableData& a) { return a.grade == grade && a.part == part; }))
                << grade << "/" << part;
    // Compares two truth values, so a boss on another stage fails just as a tenth stage without
    // one does. Row 9 is stage 10: (9 + 1) % 10 is 0, so its boss must not be 0; row 10 is stage
    // 11 and must have 0.
    for (size_t i = 0; i < t->stageTable.dataArray.size(); ++i)
        EXPECT_EQ(t->stageTable.dataArray[i].boss != 0, (i + 1) % 10 == 0) << "stage " << i + 1;
}

TEST(DesignTables, DifficultyAndRewardsRiseAndPricesAreReachable) {
    auto t = LoadCommitted();
    const auto& stages = t->stageTable.dataArray;
    // Starts at the second row because each stage is compared with the one before. Equal
    // neighbours pass: the values may stand still but never fall.
    for (size_t i = 1; i < stages.size(); ++i) {
        EXPECT_GE(stages[i].initialmonsterlevel, stages[i - 1].initialmonsterlevel);
        EXPECT_GE(stages[i].cleargoldreward, stages[i - 1].cleargoldreward);
        EXPECT_GE(stages[i].goaldistance, stages[i - 1].goaldistance);
    }
    // Stage 1 for a new player: level-1 character, no upgrades. The goal is short, a walker dies in two
    // shots, a monster's touch costs one of five hit points, and the gold pays the first level-up.
    const auto& c = t->characterTable.dataArray[0];
    // The references point into the tables owned by t, which stays alive to the end of the test.
    const auto& s1 = stages[0];
    EXPECT_EQ(s1.boss, 0);
    EXPECT_LE(s1.goaldistance / c.movementspeed, 10.f);
    const auto& walker = t->monsterTable.dataArray[0];
    // Hit points times the first level's growth factor, divided by the damage of one shot, gives
    // the shots needed. For example, 10 hit points at factor 1 against 5 damage give 2.0, which
    // just passes; 11 hit points give 2.2 and fail.
    EXPECT_LE(walker.hp * t->monsterLevelTable.dataArray[0].hpgrowthvalue / c.attackdamage, 2.f);
    EXPECT_LT(walker.attackdamage, c.hp);
    // Row 1, not row 0, holds the price of the first level-up: a level's row carries the price for
    // reaching it.
    EXPECT_GE(s1.cleargoldreward, t->characterLevelTable.dataArray[1].leveluppricegold);
    // The dearest character level costs no more than a late stage pays in one clear.
    int maxPrice = 0;
    // Scans all rows instead of taking the last, since nothing here requires the prices to rise
    // from level to level.
    for (const auto& row : t->characterLevelTable.dataArray)
        maxPrice = std::max(maxPrice, row.leveluppricegold);
    EXPECT_LE(maxPrice, stages.back().cleargoldreward);
    // The books' top levels need no more registrations than the books hold entries.
    int artifactExp = 0, skillExp = 0, tipExp = 0;
    // Each row holds the points for one step, so the sum over all rows is what the top level
    // takes.
    for (const auto& r : t->artifactBookLevelTable.dataArray) artifactExp += r.requiredexp;
    for (const auto& r : t->skillBookLevelTable.dataArray) skillExp += r.requiredexp;
    for (const auto& r : t->tipBookLevelTable.dataArray) tipExp += r.requiredexp;
    EXPECT_LE(artifactExp, int(t->artifactTable.dataArray.size()));
    // A skill counts once for each entry of value0, and row 0 stands for the length in all rows.
    // With 10 skills of 6 values there would be 60 entries, so the steps could ask for 60 points
    // at most.
    EXPECT_LE(skillExp, int(t->skillTable.dataArray.size() * t->skillTable.dataArray[0].value0.size()));
    EXPECT_LE(tipExp, int(t->tipTable.dataArray.size()));
}

TEST(DesignTables, NewRowsAndHoldersStartEmptyAndWithTheDefaultLimits) {
    StageTableData stage;
    EXPECT_TRUE(stage.respawnmonster.empty());
    EXPECT_TRUE(stage.missionindex.empty());
    // The capitalised member sets the lower-case field of the same name; called without an
    // argument, as Description_0() below, it reads it.
    stage.Goaldistance(12.5f);
    EXPECT_FLOAT_EQ(stage.goaldistance, 12.5f);
    ShopTableData shop;
    shop.Icon_Image("x");
    shop.Description_0("d");
    EXPECT_EQ(shop.icon_image, "x");
    EXPECT_EQ(shop.Description_0(), "d");
    EXPECT_TRUE(UserLevelTableData().autoaction.empty());

    DesignData d;
    EXPECT_EQ(d.inventorySize, 200);
    EXPECT_FLOAT_EQ(d.mergeProbability, 0.5f);
    EXPECT_EQ(d.maxActionPoint, 30);
    EXPECT_FLOAT_EQ(d.actionPointRefillTimeSec, 720.f);
    // The defaults for character level, stage and user level equal the row counts checked on the
    // committed tables: 1500, 300 and 50. The quest limit of 1494 stays two below the 1496 rows
    // demanded there.
    EXPECT_EQ(d.maxCharacterLevel, 1500);
    EXPECT_EQ(d.maxStage, 300);
    EXPECT_EQ(d.maxQuestStep, 1494);
    EXPECT_EQ(d.maxUserLevel, 50);

    // The pointer returned by LoadCommitted is gone after this statement, so the holder has to
    // share ownership for the table pointers read below to stay valid.
    d.Assign(LoadCommitted());
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(d.stageTable, nullptr);
    EXPECT_EQ(d.stageTable->dataArray.size(), 300u);
    // Compares addresses, not contents: the holder's table pointers lead into the shared tables
    // and are no copies.
    EXPECT_EQ(d.awakeningPriceTable, &d.tables()->awakeningPriceTable);
}

// Screens and the battle read the limits through one accessor: the open scene's holder, or the defaults
// where no scene holds one (no engine at all, as in a tool).
TEST(DesignTables, TheLimitsAreTheHoldersOfTheOpenSceneOrTheDefaults) {
    // These checks come before the engine is created, so that no scene can supply a holder and the
    // defaults must answer.
    EXPECT_EQ(DesignData::Limits().maxUserLevel, 50);
    EXPECT_EQ(DesignData::Limits().inventorySize, 200);
    EXPECT_FLOAT_EQ(DesignData::Limits().stagePlaySeconds, 180.f);

    engine::Engine e;
    DesignData* holder = engine::GameObject::Create("DesignData")->AddComponent<DesignData>();
    // All three values differ from the defaults, so a read that fell back to them would be
    // noticed.
    DesignLimits other;
    other.maxUserLevel = 7;
    other.inventorySize = 3;
    other.stagePlaySeconds = 90.f;
    holder->Assign(DesignData::Installed(), other);
    // The same address proves that the accessor returns the holder's own DesignLimits part, not a
    // copy, so a later change to the holder shows at once.
    EXPECT_EQ(&DesignData::Limits(), static_cast<const DesignLimits*>(holder));
    EXPECT_EQ(DesignData::Limits().maxUserLevel, 7);
    EXPECT_EQ(DesignData::Limits().inventorySize, 3);
    EXPECT_FLOAT_EQ(DesignData::Limits().stagePlaySeconds, 90.f);
}

TEST(DesignTables, ATableWithoutRowsHasAnEmptyRowArray) {
    TempDir dir("coredata");
    // A braced list of pairs that start with a string becomes a JSON object, here one with a
    // single key and no "dataArray" at all.
    WriteJson(dir.path() / "ItemTable.json", {{"SheetName", "s"}});
    ItemTable items;
    // Rows are put in beforehand so that the empty array afterwards shows that reading clears old
    // rows, not merely that it adds none.
    items.dataArray.resize(3);
    DesignTableReader::Read(dir.path() / "ItemTable.json", items);
    EXPECT_TRUE(items.dataArray.empty());
    EXPECT_EQ(items.SheetName, "s");
    EXPECT_EQ(items.WorksheetName, "");
}

// Each case breaks one committed table and names what the refusal must point at.
struct BrokenTable {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    // The table's name without its extension; the test adds ".json" both to find the file and to
    // look for it in the message.
    const char* file;
    // Changes the rows in place. Null means that the whole file is deleted instead.
    std::function<void(nlohmann::ordered_json& rows)> breakIt;
    // Pieces of text that must all occur in the message, in any order. The file name is checked
    // for every case and need not be listed.
    std::vector<std::string> mentions;
};

// A failing case prints as its name and table, not as the bytes of its function.
void PrintTo(const BrokenTable& c, std::ostream* os) {
    *os << c.name << " (" << c.file << ")";
}

class DesignTablesRefuse : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(DesignTablesRefuse, NamesTheFileRowAndColumn) {
    const BrokenTable& c = GetParam();
    TempDir dir("coredata");
    // The loader gets a complete folder, so the changed table is the only difference from the
    // committed set. Each case makes its own copy, and no damage carries over to the next.
    for (const auto& entry : std::filesystem::directory_iterator(kTables))
        std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
    std::filesystem::path file = dir.path() / (std::string(c.file) + ".json");
    if (c.breakIt) {
        nlohmann::ordered_json doc = ReadJson(file);
        // Hands over a reference into doc, so the edit is part of what is written back. Rows count
        // from 0 here and in the messages: a change to rows[12] must be reported as "row 12".
        c.breakIt(doc["dataArray"]);
        WriteJson(file, doc);
    } else {
        std::filesystem::remove(file);
    }
    try {
        DesignTables::Load(dir.path());
        // Reached only when the load went through; it ends the test as failed. An exception of
        // another type is not caught below and fails the test as well.
        FAIL() << "the broken table was accepted";
    } catch (const DesignDataError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(std::string(c.file) + ".json"), std::string::npos) << message;
        for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
    }
}

// The reported row can differ from the edited one. BossBeforeNormal turns row 2 into a boss, but
// the refusal must name row 3, the normal monster that now follows a boss. Cases that shorten a
// table expect the count left over instead: 300 stages less one give "299 rows". Where an array
// entry is at fault, its position is part of the column name, as in "missionindex[2]".
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTablesRefuse,
    ::testing::Values(BrokenTable{"MissingFile", "SkillTable", nullptr, {"missing"}},
                      BrokenTable{"WrongType",
                                  "StageTable",
                                  [](auto& rows) { rows[12]["boss"] = "none"; },
                                  {"row 12", "\"boss\"", "whole number"}},
                      BrokenTable{"FloatInIntColumn",
                                  "QuestTable",
                                  [](auto& rows) { rows[3]["value"] = 1.5; },
                                  {"row 3", "\"value\""}},
                      BrokenTable{"WrongArrayEntry",
                                  "ArtifactTable",
                                  [](auto& rows) { rows[2]["value"][0] = "x"; },
                                  {"row 2", "\"value[0]\""}},
                      BrokenTable{"MissingColumn",
                                  "MonsterTable",
                                  [](auto& rows) { rows[1].erase("hp"); },
                                  {"row 1", "\"hp\"", "missing"}},
                      BrokenTable{"IndexOutOfOrder",
                                  "ArtifactTable",
                                  [](auto& rows) { rows[5]["index"] = 9; },
                                  {"row 5", "\"index\""}},
                      BrokenTable{"UserLevelIndex",
                                  "UserLevelTable",
                                  [](auto& rows) { rows[0]["index"] = 0; },
                                  {"row 0", "\"index\""}},
                      BrokenTable{"BossBeforeNormal",
                                  "MonsterTable",
                                  [](auto& rows) { rows[2]["type"] = "Boss"; },
                                  {"row 3", "\"type\""}},
                      BrokenTable{"WeightsAllZero",
                                  "SymbolTable",
                                  [](auto& rows) {
                                      // Zeroes every row, since a single weight of 0 leaves the
                                      // others to draw from. The fault belongs to the column as a
                                      // whole, so no row is expected in the message.
                                      for (auto& r : rows) r["weight"] = 0;
                                  },
                                  {"\"weight\"", "0"}},
                      BrokenTable{"ArtifactWeightsAllZero",
                                  "ArtifactTable",
                                  [](auto& rows) {
                                      for (auto& r : rows) r["weight"] = 0;
                                  },
                                  {"\"weight\""}},
                      BrokenTable{"ShortSkillValues",
                                  "SkillTable",
                                  [](auto& rows) { rows[2]["value1"].erase(5); },
                                  {"row 2", "\"value1\""}},
                      BrokenTable{"ShortAwakeningValues",
                                  "AwakeningTable",
                                  [](auto& rows) { rows[4]["value"] = {0.1}; },
                                  {"row 4", "\"value\""}},
                      BrokenTable{"EmptyArtifactValue",
                                  "ArtifactTable",
                                  [](auto& rows) { rows[7]["subvalue"] = nlohmann::ordered_json::array(); },
                                  {"row 7", "\"subvalue\""}},
                      BrokenTable{"BossOutsideTable",
                                  "StageTable",
                                  [](auto& rows) { rows[9]["boss"] = 105; },
                                  {"row 9", "\"boss\""}},
                      BrokenTable{"ObstacleOutsideTable",
                                  "StageTable",
                                  [](auto& rows) {
                                      // The first entry is within range and the second is not, so
                                      // the message must point at position 1 and not just at the
                                      // column.
                                      rows[40]["obstacletype"] = {0, 3};
                                  },
                                  {"row 40", "\"obstacletype[1]\""}},
                      BrokenTable{"MissionOutsideTable",
                                  "StageTable",
                                  [](auto& rows) { rows[7]["missionindex"][2] = 10; },
                                  {"row 7", "\"missionindex[2]\""}},
                      BrokenTable{"MissionRewardsShort",
                                  "StageTable",
                                  [](auto& rows) { rows[8]["missioncleargemreward"].erase(2); },
                                  {"row 8", "\"missioncleargemreward\""}},
                      BrokenTable{"MonsterLevelsRunOut",
                                  "StageTable",
                                  [](auto& rows) { rows[299]["monsterleveluptime"] = 1.0; },
                                  {"row 299", "\"monsterleveluptime\""}},
                      BrokenTable{"TooFewStages",
                                  "StageTable",
                                  [](auto& rows) { rows.erase(rows.size() - 1); },
                                  {"299 rows"}},
                      BrokenTable{"AchievementConditionFalls",
                                  "AchievementTable",
                                  [](auto& rows) { rows[2]["condition"] = 25; },
                                  {"row 2", "\"condition\"", "25"}},
                      BrokenTable{"InvestArtifactWeightsAllZero",
                                  "ArtifactTable",
                                  [](auto& rows) {
                                      // Grades 5 and 6 keep their weights, so this is narrower
                                      // than the case that zeroes the whole column: the refusal
                                      // has to come from a look at the lower grades alone. The
                                      // word template is needed because the type of r depends on
                                      // the lambda's auto parameter.
                                      for (auto& r : rows)
                                          if (r["grade"].template get<int>() <= 4) r["weight"] = 0;
                                  },
                                  {"\"weight\"", "grade 4"}},
                      BrokenTable{"TooFewQuests",
                                  "QuestTable",
                                  [](auto& rows) { rows.erase(rows.begin() + 1000, rows.end()); },
                                  {"1000 rows"}},
                      BrokenTable{"BookLevelNeedsNoExp",
                                  "TipBookLevelTable",
                                  [](auto& rows) { rows[3]["requiredexp"] = 0; },
                                  {"row 3", "\"requiredexp\""}},
                      BrokenTable{"NoArtifactOfGradeSix",
                                  "ArtifactTable",
                                  [](auto& rows) {
                                      // Regrading the rows instead of erasing them keeps the row
                                      // count and the index column intact, so the refusal must be
                                      // about the grade that no row has any more.
                                      for (auto& r : rows)
                                          if (r["grade"] == 6) r["grade"] = 5;
                                  },
                                  {"grade 6"}},
                      BrokenTable{"TooFewAwakeningPrices",
                                  "AwakeningPriceTable",
                                  [](auto& rows) { rows.erase(rows.size() - 1); },
                                  {"50 rows", "51"}},
                      BrokenTable{"NegativeAwakeningPrice",
                                  "AwakeningPriceTable",
                                  [](auto& rows) { rows[7]["goldpriceamount"] = -5; },
                                  {"row 7", "\"goldpriceamount\""}},
                      BrokenTable{"NegativeSkillPrice",
                                  "SkillTable",
                                  [](auto& rows) { rows[3]["gemprice"] = -1; },
                                  {"row 3", "\"gemprice\""}}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.name); });
