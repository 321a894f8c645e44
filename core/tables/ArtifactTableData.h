// A row of the Artifact table, one row per artifact; `index` is the artifact number and equals the row's
// position. `ArtifactTable` holds them in sheet order.
#pragma once

#include <string>
#include <vector>

#include "core/tables/DesignTable.h"

#define ARTIFACT_TABLE_COLUMNS(X)             \
    X(int, index, Index)                      \
    X(std::string, type, Type)                \
    X(std::vector<float>, value, Value)       \
    X(int, rarity, Rarity)                    \
    X(int, weight, Weight)                    \
    X(std::string, iconname, Iconname)        \
    X(std::string, name, Name)                \
    X(std::string, description, Description)  \
    X(int, part, Part)                        \
    X(int, grade, Grade)                      \
    X(std::string, subtype, Subtype)          \
    X(std::vector<float>, subvalue, Subvalue) \
    X(std::string, subdecription, Subdecription)

class ArtifactTableData {
public:
    DESIGN_ROW_COLUMNS(ARTIFACT_TABLE_COLUMNS)
};

using ArtifactTable = DesignTable<ArtifactTableData>;
