/*
 * Tests the loaded tables against each other and against the limits, and throws a DesignDataError
 * at the first breach, so one run reports one problem. Check runs the tests in order:
 * CheckMonsters comes first because it counts the normal and boss rows that CheckStages then uses
 * as index bounds. The Require helpers do the comparing and word the message, while Fail names a
 * row and column and FailTable only the file. The tables are read and not altered, and a normal
 * return means that every test passed.
 */
#include "core/DesignTableChecker.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/DesignDataError.h"
#include "core/DesignTables.h"

namespace {

std::string File(const char* table) {
    return std::string(table) + ".json";
}

// The row is the position in dataArray counted from 0, so "row 12" in a message is the thirteenth
// entry.
[[noreturn]] void Fail(const char* table, size_t row, const std::string& column, const std::string& what) {
    throw DesignDataError::At(File(table), row, column, what);
}

[[noreturn]] void FailTable(const char* table, const std::string& what) {
    throw DesignDataError::At(File(table), what);
}

// A lower bound only: with a count of 300, a table of 301 rows passes and one of 299 fails.
template <class Table>
void RequireRows(const char* name, const Table& table, size_t count, const std::string& why) {
    if (table.dataArray.size() < count)
        FailTable(name, "holds " + std::to_string(table.dataArray.size()) + " rows, needs at least " +
                            std::to_string(count) + " (" + why + ")");
}

// Tables whose readers take `index` as the row's position (or, for user levels, as the level).
template <class Table>
void RequireIndexOrder(const char* name, const Table& table, int offset) {
    for (size_t i = 0; i < table.dataArray.size(); ++i) {
        // With offset 0 the row at position 4 must carry index 4; with offset 1 it must carry 5.
        // Gaps, duplicates and swapped rows all fail at the first row that departs from the count.
        int expected = int(i) + offset;
        if (table.dataArray[i].index != expected)
            Fail(name, i, "index",
                 "is " + std::to_string(table.dataArray[i].index) + ", expected " + std::to_string(expected) +
                     " (the index must follow the row order)");
    }
}

template <class Vec>
void RequireLength(const char* name, size_t row, const char* column, const Vec& values, size_t length,
                   const std::string& why) {
    // Surplus entries pass and are not looked at.
    if (values.size() < length)
        Fail(name, row, column,
             "holds " + std::to_string(values.size()) + " entries, needs at least " + std::to_string(length) +
                 " (" + why + ")");
}

// Both bounds are inclusive. An upper bound below the lower one rejects every value, which is how
// a reference into an empty table fails: with no missions the range is 0 ... -1.
void RequireRange(const char* name, size_t row, const std::string& column, int value, int low, int high,
                  const std::string& what) {
    if (value < low || value > high)
        Fail(name, row, column,
             std::to_string(value) + " is outside " + std::to_string(low) + " ... " + std::to_string(high) +
                 " (" + what + ")");
}

// Hands the two counts back through its references. A table without boss rows passes, one without
// normal rows does not.
void CheckMonsters(const DesignTables& t, int& normalCount, int& bossCount) {
    // Resolve: the normal rows come first, the boss rows follow them all.
    normalCount = bossCount = 0;
    const auto& rows = t.monsterTable.dataArray;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (r.type == "Normal") {
            // Stage rows name normal monsters by the numbers 0 to normalCount - 1. Those numbers
            // match table positions only while no boss row stands among the normal ones.
            if (bossCount > 0) Fail("MonsterTable", i, "type", "a \"Normal\" row follows a \"Boss\" row");
            ++normalCount;
        } else if (r.type == "Boss") {
            ++bossCount;
        } else {
            Fail("MonsterTable", i, "type", "\"" + r.type + "\" is neither \"Normal\" nor \"Boss\"");
        }
    }
    if (normalCount == 0) FailTable("MonsterTable", "has no \"Normal\" row");
}

void CheckStages(const DesignTables& t, const DesignLimits& limits, int normalCount, int bossCount) {
    RequireRows("StageTable", t.stageTable, size_t(limits.maxStage), "one row per stage offered");
    const int missions = int(t.missionTable.dataArray.size());
    const int levels = int(t.monsterLevelTable.dataArray.size());
    const int grades = 6;
    const char* T = "StageTable";
    // Every row is tested, including rows past the last stage offered.
    for (size_t i = 0; i < t.stageTable.dataArray.size(); ++i) {
        const auto& s = t.stageTable.dataArray[i];
        // The negated comparison also rejects a NaN, for which `<= 0` would be false. The level
        // computation below divides by this value, so it has to be above 0 by then.
        if (!(s.monsterleveluptime > 0)) Fail(T, i, "monsterleveluptime", "must be above 0");
        if (!(s.monsterrespawntime > 0)) Fail(T, i, "monsterrespawntime", "must be above 0");
        if (!(s.itemrespawntime > 0)) Fail(T, i, "itemrespawntime", "must be above 0");
        if (!(s.goaldistance > 0)) Fail(T, i, "goaldistance", "must be above 0");
        RequireRange(T, i, "initialmonsterlevel", s.initialmonsterlevel, 1, levels,
                     "a row of the monster level table");
        // The monster level rises once per `monsterleveluptime` seconds until the fog has closed.
        double topLevel = s.initialmonsterlevel + std::floor(limits.stagePlaySeconds / s.monsterleveluptime);
        // With 180 seconds of play and a rise every 10 seconds, a stage that starts at level 5
        // reaches 5 + 18 = 23 and needs 23 level rows. Reaching exactly the last row is allowed.
        if (topLevel > levels)
            Fail(T, i, "monsterleveluptime",
                 "the monster level reaches " + std::to_string(int64_t(topLevel)) +
                     " within the stage, past the monster level table's " + std::to_string(levels) + " rows");
        // 0 passes unchecked. With five boss rows the accepted numbers are 100 to 104; with none
        // the range is 100 ... 99, so any other number fails.
        if (s.boss != 0)
            RequireRange(T, i, "boss", s.boss, 100, 99 + bossCount,
                         "0, or 100 plus a boss row of the monster table");
        // The loop below tests elements and would pass an empty list without a word, so emptiness
        // needs its own test.
        if (s.respawnmonster.empty()) Fail(T, i, "respawnmonster", "is empty");
        for (size_t k = 0; k < s.respawnmonster.size(); ++k)
            RequireRange(T, i, "respawnmonster[" + std::to_string(k) + "]", s.respawnmonster[k], 0,
                         normalCount - 1, "a normal row of the monster table");
        if (s.itemdrop.empty()) Fail(T, i, "itemdrop", "is empty");
        for (size_t k = 0; k < s.itemdrop.size(); ++k)
            RequireRange(T, i, "itemdrop[" + std::to_string(k) + "]", s.itemdrop[k], 0,
                         limits.pickupKindCount - 1, "a pick-up kind");
        if (s.obstaclecount < 0) Fail(T, i, "obstaclecount", "is negative");
        // A stage with no obstacles may leave the list empty, but any kinds it does list are still
        // range-checked.
        if (s.obstaclecount > 0 && s.obstacletype.empty()) Fail(T, i, "obstacletype", "is empty");
        for (size_t k = 0; k < s.obstacletype.size(); ++k)
            RequireRange(T, i, "obstacletype[" + std::to_string(k) + "]", s.obstacletype[k], 0,
                         limits.obstacleKindCount - 1, "an obstacle kind");
        // A stage may have no missions, in which case no rewards are required either. Three
        // missions need at least three rewards.
        for (size_t k = 0; k < s.missionindex.size(); ++k)
            RequireRange(T, i, "missionindex[" + std::to_string(k) + "]", s.missionindex[k], 0, missions - 1,
                         "a row of the mission table");
        RequireLength(T, i, "missioncleargemreward", s.missioncleargemreward, s.missionindex.size(),
                      "one reward per mission");
        RequireRange(T, i, "minimumartifactgrade", s.minimumartifactgrade, 1, grades, "an artifact grade");
    }
    // Boss numbers must also name a boss template.
    for (size_t i = 0; i < t.monsterTable.dataArray.size(); ++i) {
        const auto& r = t.monsterTable.dataArray[i];
        // With five templates a boss row may hold 0 to 4 here. The column is not examined on
        // normal rows.
        if (r.type == "Boss")
            RequireRange("MonsterTable", i, "bossindex", r.bossindex, 0, limits.bossTemplateCount - 1,
                         "a boss template");
    }
}

// One pass tests each row and gathers the grades present and two weight totals; the tests after
// the loop then judge the table as a whole.
void CheckArtifacts(const DesignTables& t) {
    const char* T = "ArtifactTable";
    RequireIndexOrder(T, t.artifactTable, 0);
    if (t.artifactTable.dataArray.empty()) FailTable(T, "has no rows");
    std::set<int> grades;
    // 64-bit totals, so that adding up many large weights does not overflow an int.
    int64_t weightAll = 0, weightUpTo4 = 0;
    for (size_t i = 0; i < t.artifactTable.dataArray.size(); ++i) {
        const auto& a = t.artifactTable.dataArray[i];
        RequireRange(T, i, "grade", a.grade, 1, 6, "grades run 1 to 6");
        RequireRange(T, i, "part", a.part, 0, 3, "the four equipment parts");
        if (a.weight < 0) Fail(T, i, "weight", "is negative");
        RequireLength(T, i, "value", a.value, 1, "element 0 is the main effect");
        RequireLength(T, i, "subvalue", a.subvalue, 1, "element 0 is the secondary effect");
        grades.insert(a.grade);
        weightAll += a.weight;
        // Kept apart from the full total because that one can hide a gap: if grades 1 to 4 weigh 0
        // and a grade 5 artifact weighs 10, the totals are 10 and 0, and only the second test
        // catches it.
        if (a.grade <= 4) weightUpTo4 += a.weight;
    }
    for (int g = 1; g <= 6; ++g)
        if (!grades.count(g))
            FailTable(T, "has no artifact of grade " + std::to_string(g) + " (merges roll every grade)");
    // Negative weights were refused in the loop, so a total of 0 means that each weight is 0. No
    // single row is to blame, and the message names row 0.
    if (weightAll <= 0) Fail(T, 0, "weight", "every weight is 0, so no artifact can be drawn");
    if (weightUpTo4 <= 0)
        Fail(T, 0, "weight", "every artifact of grade 4 or lower weighs 0 (investments draw them)");
}

void CheckSkills(const DesignTables& t) {
    const char* T = "SkillTable";
    RequireIndexOrder(T, t.skillTable, 0);
    // An empty skill table is accepted, and leaving here also keeps the read of row 0 below within
    // bounds.
    if (t.skillTable.dataArray.empty()) return;
    // The highest skill level is the length of the first row's `value0`.
    const size_t maxLevel = t.skillTable.dataArray[0].value0.size();
    if (maxLevel == 0) Fail(T, 0, "value0", "is empty, so no skill level exists");
    for (size_t i = 0; i < t.skillTable.dataArray.size(); ++i) {
        const auto& s = t.skillTable.dataArray[i];
        // If the first row's `value0` has 10 entries, each row needs at least 10 in both columns,
        // the first row's own `value1` included.
        RequireLength(T, i, "value0", s.value0, maxLevel, "one value per skill level");
        RequireLength(T, i, "value1", s.value1, maxLevel, "one value per skill level");
        if (s.gemprice < 0) Fail(T, i, "gemprice", "is negative");
    }
}

void CheckUserLevels(const DesignTables& t, const DesignLimits& limits) {
    const char* T = "UserLevelTable";
    RequireRows(T, t.userLevelTable, size_t(limits.maxUserLevel), "one row per user level");
    // Offset 1: the row at position 0 carries index 1.
    RequireIndexOrder(T, t.userLevelTable, 1);
    const int skills = int(t.skillTable.dataArray.size());
    for (size_t i = 0; i < t.userLevelTable.dataArray.size(); ++i) {
        const auto& u = t.userLevelTable.dataArray[i];
        // With five skills the range is -1 to 4; with an empty skill table only -1 passes.
        RequireRange(T, i, "unlockskillindex", u.unlockskillindex, -1, skills - 1,
                     "-1 or a row of the skill table");
        // The first row is exempt, so the lowest level may ask for no experience.
        if (i > 0 && u.requiredexp <= 0) Fail(T, i, "requiredexp", "must be above 0");
        // The set drops repeated names, so a list that holds the same action twice counts as one
        // and fails.
        std::set<std::string> names(u.autoaction.begin(), u.autoaction.end());
        if (names.size() < 2) Fail(T, i, "autoaction", "needs at least two different idle actions");
    }
}

void CheckWeights(const DesignTables& t) {
    const char* T = "SymbolTable";
    if (t.symbolTable.dataArray.empty()) FailTable(T, "has no rows");
    int64_t sum = 0;
    for (size_t i = 0; i < t.symbolTable.dataArray.size(); ++i) {
        // Refusing negatives row by row keeps the total meaningful: weights of 3 and -3 fail here
        // and not as a sum of 0.
        if (t.symbolTable.dataArray[i].weight < 0) Fail(T, i, "weight", "is negative");
        sum += t.symbolTable.dataArray[i].weight;
    }
    if (sum <= 0) Fail(T, 0, "weight", "every weight is 0, so no symbol can be drawn");
}

void CheckAwakening(const DesignTables& t, const DesignLimits& limits) {
    const char* T = "AwakeningTable";
    for (size_t i = 0; i < t.awakeningTable.dataArray.size(); ++i) {
        const auto& a = t.awakeningTable.dataArray[i];
        // Tested before the cast to size_t in the next test, where a negative count would turn
        // into a huge length. A maxcount of 5 asks for at least five values.
        if (a.maxcount < 1) Fail(T, i, "maxcount", "must be at least 1");
        RequireLength(T, i, "value", a.value, size_t(a.maxcount), "one value per level up to maxcount");
    }
    // The price of the next awakening is the row at the sum of all levels, which never exceeds the user
    // level.
    RequireRows("AwakeningPriceTable", t.awakeningPriceTable, size_t(limits.maxUserLevel) + 1,
                "one price for every level sum from 0 to the highest user level");
    // With a highest user level of 50 the sums run from 0 to 50, so the call above asks for 51
    // rows. The loop covers surplus rows too, and a price of 0 is allowed.
    for (size_t i = 0; i < t.awakeningPriceTable.dataArray.size(); ++i)
        if (t.awakeningPriceTable.dataArray[i].goldpriceamount < 0)
            Fail("AwakeningPriceTable", i, "goldpriceamount", "is negative");
}

void CheckAchievements(const DesignTables& t) {
    // Each of these types needs at least one row. A row of some other type is not refused, and it
    // still takes part in the order test below.
    static const char* kTypes[] = {"CharacterLevel",        "TotalKillCount",   "TotalPlayCount",
                                   "TotalSpinCount",        "TotalInvestCount", "TotalAdsCount",
                                   "TotalArtifactGetCount", "GetArtifactGrade", "GetSkillGrade"};
    for (const char* type : kTypes) {
        bool found = std::any_of(t.achievementTable.dataArray.begin(), t.achievementTable.dataArray.end(),
                                 [&](const AchievementTableData& a) { return a.type == type; });
        if (!found) FailTable("AchievementTable", std::string("has no step of type \"") + type + "\"");
    }
    // Within a type each condition rises above the one before, so a claimed step never leaves the next
    // one already behind (the gauge measures the band between them).
    const auto& rows = t.achievementTable.dataArray;
    // For each row the inner loop walks back to the nearest earlier row of the same type, so types
    // may be interleaved. `k-- > 0` compares before it decrements, which takes the unsigned
    // counter from i - 1 down to 0 and then stops. Conditions 10, 20, 20 within a type fail at the
    // third row, since equal is not a rise.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t k = i; k-- > 0;)
            if (rows[k].type == rows[i].type) {
                if (rows[i].condition <= rows[k].condition)
                    Fail("AchievementTable", i, "condition",
                         std::to_string(rows[i].condition) + " does not rise above " +
                             std::to_string(rows[k].condition) + ", the condition of the step before (row " +
                             std::to_string(k) + ") of type \"" + rows[i].type + "\"");
                // The nearest earlier row is enough: when each step rises above its neighbour, the
                // whole sequence rises.
                break;
            }
}

// Book level L rises with the experience of row L; the last row is the highest level and needs none.
template <class Table>
void CheckBookLevels(const char* name, const Table& table) {
    RequireRows(name, table, 1, "book level 1");
    // Row 0 is passed over, and a table with that row alone skips the loop. A 0 at position 1 is
    // reported as the experience to reach level 2.
    for (size_t i = 1; i < table.dataArray.size(); ++i)
        if (table.dataArray[i].requiredexp <= 0)
            Fail(name, i, "requiredexp",
                 "must be above 0 (the experience to reach level " + std::to_string(i + 1) + ")");
}

}  // namespace

void DesignTableChecker::Check(const DesignTables& t, const DesignLimits& limits) {
    int normalCount = 0, bossCount = 0;
    // Fills both counts, which must happen before CheckStages takes them by value.
    CheckMonsters(t, normalCount, bossCount);
    RequireRows("MonsterLevelTable", t.monsterLevelTable, 1, "monster level 1");
    CheckStages(t, limits, normalCount, bossCount);
    RequireRows("CharacterTable", t.characterTable, 1, "the selected character is row 0");
    RequireRows("CharacterLevelTable", t.characterLevelTable, size_t(limits.maxCharacterLevel),
                "one row per character level");
    RequireRows("MissileTable", t.missileTable, 1, "row 0 is used");
    CheckArtifacts(t);
    CheckSkills(t);
    CheckUserLevels(t, limits);
    CheckWeights(t);
    CheckAwakening(t, limits);
    CheckAchievements(t);
    // Steps count from 0 up to and including the highest, so a limit of 1494 needs 1495 rows.
    RequireRows("QuestTable", t.questTable, size_t(limits.maxQuestStep) + 1, "one row per quest step");
    RequireIndexOrder("QuestTable", t.questTable, 0);
    // Only the numbering of the shop and tip tables is tested here, so either may be empty.
    RequireIndexOrder("ShopTable", t.shopTable, 0);
    RequireIndexOrder("TipTable", t.tipTable, 0);
    // An upper bound only: fewer slots, or none, pass.
    if (t.investTable.dataArray.size() > 4) FailTable("InvestTable", "holds more than four investment slots");
    CheckBookLevels("ArtifactBookLevelTable", t.artifactBookLevelTable);
    CheckBookLevels("SkillBookLevelTable", t.skillBookLevelTable);
    CheckBookLevels("TipBookLevelTable", t.tipBookLevelTable);
}
