// A row of the Monster level table, one row per monster level (level L is row L - 1): growth factors of hit
// points and attack. `MonsterLevelTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define MONSTER_LEVEL_TABLE_COLUMNS(X)     \
    X(int, index, Index)                   \
    X(float, hpgrowthvalue, Hpgrowthvalue) \
    X(float, attackdamagegrowthvalue, Attackdamagegrowthvalue)

class MonsterLevelTableData {
public:
    DESIGN_ROW_COLUMNS(MONSTER_LEVEL_TABLE_COLUMNS)
};

using MonsterLevelTable = DesignTable<MonsterLevelTableData>;
