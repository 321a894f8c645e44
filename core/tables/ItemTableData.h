// A row of the Item table, one row per pick-up kind; kept with the others, though no screen reads it.
// `ItemTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define ITEM_TABLE_COLUMNS(X)  \
    X(int, index, Index)       \
    X(std::string, type, Type) \
    X(float, value, Value)     \
    X(std::string, name, Name)

class ItemTableData {
public:
    DESIGN_ROW_COLUMNS(ITEM_TABLE_COLUMNS)
};

using ItemTable = DesignTable<ItemTableData>;
