// A row of the Quest table, one row per quest step, in order; quest step q is row q.
// `QuestTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define QUEST_TABLE_COLUMNS(X)                     \
    X(int, index, Index)                           \
    X(std::string, type, Type)                     \
    X(int, value, Value)                           \
    X(int, userlevelexpreward, Userlevelexpreward) \
    X(int, gemreward, Gemreward)

class QuestTableData {
public:
    DESIGN_ROW_COLUMNS(QUEST_TABLE_COLUMNS)
};

using QuestTable = DesignTable<QuestTableData>;
