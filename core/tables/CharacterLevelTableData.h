// A row of the Character level table, one row per character level (level L is row L - 1): growth factors and
// the gold price of reaching the row's level. `CharacterLevelTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define CHARACTER_LEVEL_TABLE_COLUMNS(X)                       \
    X(int, index, Index)                                       \
    X(float, hpgrowthvalue, Hpgrowthvalue)                     \
    X(float, attackdamagegrowthvalue, Attackdamagegrowthvalue) \
    X(int, leveluppricegold, Leveluppricegold)

class CharacterLevelTableData {
public:
    DESIGN_ROW_COLUMNS(CHARACTER_LEVEL_TABLE_COLUMNS)
};

using CharacterLevelTable = DesignTable<CharacterLevelTableData>;
