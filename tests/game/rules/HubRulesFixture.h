// The small tables and the fresh record that the tests of the hub's rules start from.
#pragma once

#include <utility>
#include <vector>

#include "core/DesignTables.h"
#include "core/UserData.h"

namespace hubrules {

// Small tables: three character levels, three stages, four missions and four user levels.
inline DesignTables Fixture() {
    DesignTables t;
    for (int price : {0, 100, 250}) {
        CharacterLevelTableData row;
        row.leveluppricegold = price;
        t.characterLevelTable.dataArray.push_back(row);
    }
    auto stage = [](std::vector<int> missions, int gold) {
        StageTableData s;
        s.missionindex = std::move(missions);
        s.cleargoldreward = gold;
        return s;
    };
    t.stageTable.dataArray = {stage({0, 1, 2}, 50), stage({0, 1, 2, 3}, 80), stage({0, 1}, 120)};
    auto level = [](int index, int exp, int gem, int skill) {
        UserLevelTableData u;
        u.index = index;
        u.requiredexp = exp;
        u.rewardgem = gem;
        u.unlockskillindex = skill;
        return u;
    };
    t.userLevelTable.dataArray = {level(1, 0, 0, -1), level(2, 3, 22, -1), level(3, 5, 24, 1),
                                  level(4, 0, 26, -1)};
    return t;
}

inline void Reset(UserData& record) {
    record.userLevel = 1;
    record.userExp = 0;
    record.gem = 0;
    record.gold = 0;
    record.characterLevel = 1;
    record.actionPoint = 30;
    record.maxStage = 1;
    record.tutorialStatus = {1, 1, -1, -1, -1, -1, -1, -1, -1, -1};
    record.skill_Level = {-1, -1, -1};
    record.missionClear = {0, 0, 0};
    record.artifact_Inventory.clear();
}

}  // namespace hubrules
