// A row of the Achievement table, one row per achievement step; the steps of a type are its rows in table
// order. `AchievementTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define ACHIEVEMENT_TABLE_COLUMNS(X) \
    X(int, index, Index)             \
    X(std::string, type, Type)       \
    X(int, step, Step)               \
    X(int, condition, Condition)     \
    X(int, gemreward, Gemreward)

class AchievementTableData {
public:
    DESIGN_ROW_COLUMNS(ACHIEVEMENT_TABLE_COLUMNS)
};

using AchievementTable = DesignTable<AchievementTableData>;
