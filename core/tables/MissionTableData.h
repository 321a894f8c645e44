// A row of the Mission table, one row per mission kind a stage may set.
// `MissionTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define MISSION_TABLE_COLUMNS(X) \
    X(int, index, Index)         \
    X(std::string, type, Type)   \
    X(float, value, Value)       \
    X(std::string, description, Description)

class MissionTableData {
public:
    DESIGN_ROW_COLUMNS(MISSION_TABLE_COLUMNS)
};

using MissionTable = DesignTable<MissionTableData>;
