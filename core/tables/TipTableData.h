// A row of the Tip table, one row per tip; `index` is the tip number and equals the row's position.
// `TipTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define TIP_TABLE_COLUMNS(X)           \
    X(int, index, Index)               \
    X(int, minuserlevel, Minuserlevel) \
    X(int, maxuserlevel, Maxuserlevel)

class TipTableData {
public:
    DESIGN_ROW_COLUMNS(TIP_TABLE_COLUMNS)
};

using TipTable = DesignTable<TipTableData>;
