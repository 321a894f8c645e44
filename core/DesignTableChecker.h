// The resolve and check steps of the design data. Resolving finds what the stage rows point at (the
// normal and boss rows of the monster table); checking then tests every limit that a reader of the tables
// relies on without testing it itself: row counts for every level, stage and quest step, `index` columns
// that are row positions, the boss rows after the normal rows, weights that can be drawn, value arrays
// long enough for the levels that read them, and stage columns that point inside their tables. The first
// fault throws a DesignDataError naming the file, the row and the column.
#pragma once

#include "core/DesignLimits.h"

class DesignTables;

class DesignTableChecker {
public:
    static void Check(const DesignTables& tables, const DesignLimits& limits);
};
