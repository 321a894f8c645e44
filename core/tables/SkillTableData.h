// A row of the Skill table, one row per skill; `index` is the skill number and equals the row's position.
// `SkillTable` holds them in sheet order.
#pragma once

#include <string>
#include <vector>

#include "core/tables/DesignTable.h"

#define SKILL_TABLE_COLUMNS(X)                             \
    X(int, index, Index)                                   \
    X(std::string, type, Type)                             \
    X(std::string, name, Name)                             \
    X(std::string, description, Description)               \
    X(float, cooltime, Cooltime)                           \
    X(float, effecttime, Effecttime)                       \
    X(int, maxlevel, Maxlevel)                             \
    X(int, category, Category)                             \
    X(int, sortorder, Sortorder)                           \
    X(std::vector<float>, value0, Value0)                  \
    X(std::vector<float>, value1, Value1)                  \
    X(std::vector<float>, value2, Value2)                  \
    X(std::string, upgradedescription, Upgradedescription) \
    X(int, gemprice, Gemprice)

class SkillTableData {
public:
    DESIGN_ROW_COLUMNS(SKILL_TABLE_COLUMNS)
};

using SkillTable = DesignTable<SkillTableData>;
