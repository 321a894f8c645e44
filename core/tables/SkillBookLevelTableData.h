// A row of the Skill book level table, one row per skill book level (level L is row L - 1).
// `SkillBookLevelTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define SKILL_BOOK_LEVEL_TABLE_COLUMNS(X) \
    X(int, index, Index)                  \
    X(int, requiredexp, Requiredexp)      \
    X(float, buffamount, Buffamount)      \
    X(int, gemreward, Gemreward)

class SkillBookLevelTableData {
public:
    DESIGN_ROW_COLUMNS(SKILL_BOOK_LEVEL_TABLE_COLUMNS)
};

using SkillBookLevelTable = DesignTable<SkillBookLevelTableData>;
