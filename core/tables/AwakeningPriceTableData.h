// A row of the Awakening price table, one row per awakening purchase step: the n-th awakening since the last
// reset costs row n. `AwakeningPriceTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define AWAKENING_PRICE_TABLE_COLUMNS(X) \
    X(int, index, Index)                 \
    X(int, goldpriceamount, Goldpriceamount)

class AwakeningPriceTableData {
public:
    DESIGN_ROW_COLUMNS(AWAKENING_PRICE_TABLE_COLUMNS)
};

using AwakeningPriceTable = DesignTable<AwakeningPriceTableData>;
