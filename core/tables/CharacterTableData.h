// A row of the Character table, one row per playable character, with its base stats.
// `CharacterTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define CHARACTER_TABLE_COLUMNS(X)           \
    X(int, index, Index)                     \
    X(float, hp, Hp)                         \
    X(float, attackdamage, Attackdamage)     \
    X(float, attackspeed, Attackspeed)       \
    X(float, movementspeed, Movementspeed)   \
    X(float, stamina, Stamina)               \
    X(float, staminarestore, Staminarestore) \
    X(float, criticalchance, Criticalchance) \
    X(float, criticaldamage, Criticaldamage)

class CharacterTableData {
public:
    DESIGN_ROW_COLUMNS(CHARACTER_TABLE_COLUMNS)
};

using CharacterTable = DesignTable<CharacterTableData>;
