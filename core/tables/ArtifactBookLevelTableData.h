// A row of the Artifact book level table, one row per artifact book level (level L is row L - 1).
// `ArtifactBookLevelTable` holds them in sheet order.
#pragma once

#include <string>

#include "core/tables/DesignTable.h"

#define ARTIFACT_BOOK_LEVEL_TABLE_COLUMNS(X) \
    X(int, index, Index)                     \
    X(int, requiredexp, Requiredexp)         \
    X(float, buffamount, Buffamount)         \
    X(int, gemreward, Gemreward)

class ArtifactBookLevelTableData {
public:
    DESIGN_ROW_COLUMNS(ARTIFACT_BOOK_LEVEL_TABLE_COLUMNS)
};

using ArtifactBookLevelTable = DesignTable<ArtifactBookLevelTableData>;
