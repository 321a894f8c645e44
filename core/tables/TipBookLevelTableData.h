// A row of the Tip book level table, one row per tip book level (level L is row L - 1).
// `TipBookLevelTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define TIP_BOOK_LEVEL_TABLE_COLUMNS(X) \
    X(int, index, Index)                \
    X(int, requiredexp, Requiredexp)    \
    X(float, buffamount, Buffamount)    \
    X(int, gemreward, Gemreward)

class TipBookLevelTableData {
public:
    DESIGN_ROW_COLUMNS(TIP_BOOK_LEVEL_TABLE_COLUMNS)
};

using TipBookLevelTable = DesignTable<TipBookLevelTableData>;
