// A row of the Symbol table, one row per shelter card symbol; symbol 0 is gold, every other one trash.
// `SymbolTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define SYMBOL_TABLE_COLUMNS(X) \
    X(int, index, Index)        \
    X(int, weight, Weight)

class SymbolTableData {
public:
    DESIGN_ROW_COLUMNS(SYMBOL_TABLE_COLUMNS)
};

using SymbolTable = DesignTable<SymbolTableData>;
