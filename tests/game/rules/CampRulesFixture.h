// The small tables and the fresh record that the tests of the camp's rules (investments, the shelter,
// the achievement ladders) start from.
#pragma once

#include "core/DesignTables.h"
#include "core/UserData.h"

namespace camprules {

// Four investments (gold 60 min, action points 120, artifacts 240, gems 480), two user levels, artifacts
// of grades 1, 4, 5 and 6, three symbols.
inline DesignTables Tables() {
    // The tables are returned by value, so a test may change rows or weights without affecting
    // another.
    DesignTables t;
    auto invest = [](int minutes, const char* type, int amount) {
        InvestTableData r;
        r.requiredtimemin = minutes;
        r.rewardtype = type;
        r.rewardamount = amount;
        return r;
    };
    // The gold row's amount is 0 because that reward comes from investgold of the user's level:
    // 500 at level 1, 1000 at level 2.
    t.investTable.dataArray = {invest(60, "Gold", 0), invest(120, "ActionPoint", 5),
                               invest(240, "Artifact", 2), invest(480, "Gem", 30)};
    for (int level : {1, 2}) {
        UserLevelTableData u;
        u.index = level;
        u.investgold = 500 * level;
        u.sheltergold = 100 * level;
        t.userLevelTable.dataArray.push_back(u);
    }
    // Grades 5 and 6 weigh far more than the others, so a draw that failed to leave them out would
    // show up almost at once.
    for (auto [grade, weight] : std::vector<std::pair<int, int>>{{1, 10}, {4, 30}, {5, 1000}, {6, 1000}}) {
        ArtifactTableData a;
        a.index = static_cast<int>(t.artifactTable.dataArray.size());
        a.grade = grade;
        a.weight = weight;
        t.artifactTable.dataArray.push_back(a);
    }
    // The weights add up to 100, which lets a drawn number be read as a percentage.
    for (auto [index, weight] : std::vector<std::pair<int, int>>{{0, 30}, {1, 35}, {2, 35}}) {
        SymbolTableData s;
        s.index = index;
        s.weight = weight;
        t.symbolTable.dataArray.push_back(s);
    }
    auto step = [](const char* type, int condition, int gems) {
        AchievementTableData a;
        a.type = type;
        a.condition = condition;
        a.gemreward = gems;
        return a;
    };
    // The types are interleaved on purpose: a ladder is made of the rows of one type in table
    // order, not of neighbouring rows.
    t.achievementTable.dataArray = {step("TotalKillCount", 100, 10), step("CharacterLevel", 10, 5),
                                    step("TotalKillCount", 300, 20), step("GetSkillGrade", 2, 7),
                                    step("Unknown", 1, 999),         step("GetSkillGrade", 4, 9),
                                    step("TotalKillCount", 600, 30), step("GetArtifactGrade", 4, 11)};
    return t;
}

// Sets the fields that the camp rules read or change; other fields keep whatever u already holds.
inline void Fresh(UserData& u) {
    u.userLevel = 1;
    u.gold = 0;
    u.gem = 0;
    u.actionPoint = 10;
    u.totalInvestCount = 0;
    u.totalAdsCount = 0;
    u.totalArtifactGetCount = 0;
    u.investLastTime = {"", "", "", ""};
    u.artifact_Inventory.clear();
    u.artifact_BookList = {-1, -1, -1, -1};
    // One slot per achievement type, holding the last claimed step; -1 means that none has been
    // claimed.
    u.achievementRewardStep.assign(9, -1);
    u.skill_Level = {-1, -1, -1};
}

}  // namespace camprules
