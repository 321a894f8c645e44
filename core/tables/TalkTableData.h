// A row of the Talk table, one row per hub talk line and the user levels that may say it.
// `TalkTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define TALK_TABLE_COLUMNS(X)          \
    X(int, index, Index)               \
    X(std::string, talk, Talk)         \
    X(int, minuserlevel, Minuserlevel) \
    X(int, maxuserlevel, Maxuserlevel)

class TalkTableData {
public:
    DESIGN_ROW_COLUMNS(TALK_TABLE_COLUMNS)
};

using TalkTable = DesignTable<TalkTableData>;
