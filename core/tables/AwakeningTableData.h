// A row of the Awakening table, one row per awakening ability; level L uses element L - 1 of `value`.
// `AwakeningTable` holds them in sheet order.
#pragma once

#include <string>
#include <vector>

#include "core/tables/DesignTable.h"

#define AWAKENING_TABLE_COLUMNS(X)      \
    X(int, index, Index)                \
    X(std::string, type, Type)          \
    X(std::vector<float>, value, Value) \
    X(std::string, iconname, Iconname)  \
    X(int, maxcount, Maxcount)          \
    X(float, maxcountbonus, Maxcountbonus)

class AwakeningTableData {
public:
    DESIGN_ROW_COLUMNS(AWAKENING_TABLE_COLUMNS)
};

using AwakeningTable = DesignTable<AwakeningTableData>;
