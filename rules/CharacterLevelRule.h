// The character level, bought with gold one level at a time from the hub's bottom bar. The row of the
// character-level table at position `characterLevel` holds the gold price of the next level; the level
// stops at the game's maximum character level, the one limit both the button and the purchase obey.
#pragma once

#include <optional>

#include "rules/RuleResult.h"

class DesignTables;
struct UserRecord;

class CharacterLevelRule {
public:
    // The gold price of the next level, or none at the maximum level (or past the table's last row).
    static std::optional<int> Price(const UserRecord& record, const DesignTables& tables,
                                    int maxCharacterLevel);
    // Gold enough for the next level (false at the maximum).
    static bool CanLevelUp(const UserRecord& record, const DesignTables& tables, int maxCharacterLevel);
    // Pays the price and raises the level by one ("gold", "characterLevel"); refused (nothing changed) at
    // the maximum or short of gold.
    static RuleResult<> LevelUp(UserRecord& record, const DesignTables& tables, int maxCharacterLevel);
};
