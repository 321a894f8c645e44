// A row of the Invest table, one row per investment slot (at most four).
// `InvestTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define INVEST_TABLE_COLUMNS(X)              \
    X(int, index, Index)                     \
    X(int, requiredtimemin, Requiredtimemin) \
    X(std::string, rewardtype, Rewardtype)   \
    X(int, rewardamount, Rewardamount)       \
    X(std::string, name, Name)               \
    X(std::string, iconname, Iconname)

class InvestTableData {
public:
    DESIGN_ROW_COLUMNS(INVEST_TABLE_COLUMNS)
};

using InvestTable = DesignTable<InvestTableData>;
