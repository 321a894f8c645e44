/*
 * CanLevelUp and LevelUp both take their price from Price and compare it with the gold in the same
 * way, so the check and the purchase agree. LevelUp is the one method that writes to the record.
 */
#include "rules/CharacterLevelRule.h"

#include "core/DesignTables.h"
#include "core/UserRecord.h"

std::optional<int> CharacterLevelRule::Price(const UserRecord& record, const DesignTables& tables,
                                             int maxCharacterLevel) {
    const auto& rows = tables.characterLevelTable.dataArray;
    if (record.characterLevel >= maxCharacterLevel || record.characterLevel < 0) return std::nullopt;
    if (static_cast<size_t>(record.characterLevel) >= rows.size()) return std::nullopt;
    // The position is the current level itself, not one less: at level 3 this reads rows[3], the
    // price of reaching level 4.
    return rows[static_cast<size_t>(record.characterLevel)].leveluppricegold;
}

bool CharacterLevelRule::CanLevelUp(const UserRecord& record, const DesignTables& tables,
                                    int maxCharacterLevel) {
    std::optional<int> price = Price(record, tables, maxCharacterLevel);
    // The first test asks whether a price exists, not whether it is above zero, so a price of 0
    // can still be paid.
    return price && record.gold >= *price;
}

RuleResult<> CharacterLevelRule::LevelUp(UserRecord& record, const DesignTables& tables,
                                         int maxCharacterLevel) {
    RuleResult<> out;
    std::optional<int> price = Price(record, tables, maxCharacterLevel);
    if (!price || record.gold < *price) {
        out.refusal = Refused::Yes;
        return out;
    }
    record.gold -= *price;
    record.characterLevel += 1;
    out.changed = {"gold", "characterLevel"};
    return out;
}
