// A row of the Monster table, one row per monster kind; the "Normal" rows come first, the "Boss" rows after
// them. `MonsterTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define MONSTER_TABLE_COLUMNS(X)           \
    X(int, index, Index)                   \
    X(std::string, type, Type)             \
    X(float, hp, Hp)                       \
    X(float, movementspeed, Movementspeed) \
    X(std::string, iconname, Iconname)     \
    X(float, attackdamage, Attackdamage)   \
    X(int, bossindex, Bossindex)

class MonsterTableData {
public:
    DESIGN_ROW_COLUMNS(MONSTER_TABLE_COLUMNS)
};

using MonsterTable = DesignTable<MonsterTableData>;
