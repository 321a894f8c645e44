// A row of the User level table, one row per user level; row k describes level k + 1 and has `index` k + 1.
// `UserLevelTable` holds them in sheet order.
#pragma once

#include <string>
#include <vector>

#include "core/tables/DesignTable.h"

#define USER_LEVEL_TABLE_COLUMNS(X)            \
    X(int, index, Index)                       \
    X(int, requiredexp, Requiredexp)           \
    X(int, rewardgem, Rewardgem)               \
    X(int, unlockskillindex, Unlockskillindex) \
    X(std::string, description, Description)   \
    X(int, investgold, Investgold)             \
    X(int, sheltergold, Sheltergold)           \
    X(int, shopgold, Shopgold)                 \
    X(std::vector<std::string>, autoaction, Autoaction)

class UserLevelTableData {
public:
    DESIGN_ROW_COLUMNS(USER_LEVEL_TABLE_COLUMNS)
};

using UserLevelTable = DesignTable<UserLevelTableData>;
