#include "rules/CharacterLevelRule.h"

#include "core/DesignTables.h"
#include "core/UserData.h"

std::optional<int> CharacterLevelRule::Price(const UserData& record, const DesignTables& tables,
                                             int maxCharacterLevel) {
    const auto& rows = tables.characterLevelTable.dataArray;
    if (record.characterLevel >= maxCharacterLevel || record.characterLevel < 0) return std::nullopt;
    if (static_cast<size_t>(record.characterLevel) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(record.characterLevel)].leveluppricegold;
}

bool CharacterLevelRule::CanLevelUp(const UserData& record, const DesignTables& tables,
                                    int maxCharacterLevel) {
    std::optional<int> price = Price(record, tables, maxCharacterLevel);
    return price && record.gold >= *price;
}

bool CharacterLevelRule::LevelUp(UserData& record, const DesignTables& tables, int maxCharacterLevel) {
    std::optional<int> price = Price(record, tables, maxCharacterLevel);
    if (!price || record.gold < *price) return false;
    record.gold -= *price;
    record.characterLevel += 1;
    return true;
}
