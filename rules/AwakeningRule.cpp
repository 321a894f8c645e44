/*
 * Derives points, price and refund from the current levels, with no separate counter of points
 * spent. LevelSum is the link: it is both the number of points in use and the row of the next
 * price. Awaken makes its checks before its first write, and ResetAll takes the refund from
 * ResetRefund while the levels still stand.
 */
#include "rules/AwakeningRule.h"

#include <cstdint>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "engine/util/Random.h"

int AwakeningRule::LevelSum(const UserRecord& record) {
    int64_t sum = 0;
    for (int level : record.awakening_Level) sum += level;
    return static_cast<int>(sum);
}

int AwakeningRule::Points(const UserRecord& record) {
    // The result is negative when the levels add up to more than the user level; Awaken treats
    // that like zero.
    return record.userLevel - LevelSum(record);
}

int AwakeningRule::Level(const UserRecord& record, int ability) {
    if (ability < 0 || static_cast<size_t>(ability) >= record.awakening_Level.size()) return 0;
    return record.awakening_Level[static_cast<size_t>(ability)];
}

std::optional<int> AwakeningRule::Price(const UserRecord& record, const DesignTables& tables) {
    int sum = LevelSum(record);
    const auto& rows = tables.awakeningPriceTable.dataArray;
    // The sum is a row position, so the first awakening reads row 0, and a table of 50 rows prices
    // sums 0 to 49.
    if (sum < 0 || static_cast<size_t>(sum) >= rows.size()) return std::nullopt;
    return rows[static_cast<size_t>(sum)].goldpriceamount;
}

std::vector<int> AwakeningRule::Candidates(const UserRecord& record, const DesignTables& tables) {
    std::vector<int> out;
    const auto& rows = tables.awakeningTable.dataArray;
    // Stopping at the shorter list keeps each candidate a valid index into both the table and the
    // record.
    for (size_t i = 0; i < rows.size() && i < record.awakening_Level.size(); ++i)
        if (record.awakening_Level[i] < rows[i].maxcount) out.push_back(static_cast<int>(i));
    return out;
}

AwakeningRule::Awakened AwakeningRule::Awaken(UserRecord& record, const DesignTables& tables,
                                              engine::Rng& rng) {
    Awakened r;
    // The order of the checks decides which refusal is reported when several apply.
    if (Points(record) <= 0) {
        r.refusal = Refusal::NoPoint;
        return r;
    }
    // An ability must be able to rise, and the sum must have a price, before any gold is taken.
    std::vector<int> candidates = Candidates(record, tables);
    if (candidates.empty()) {
        r.refusal = Refusal::AllMaxed;
        return r;
    }
    std::optional<int> price = Price(record, tables);
    if (!price) {
        r.refusal = Refusal::NoPrice;
        return r;
    }
    if (record.gold < *price) {
        r.refusal = Refusal::NotEnoughGold;
        return r;
    }
    record.gold -= *price;
    // The draw picks a place in the candidate list, not an ability: with candidates 0, 2, 5 a draw
    // of 1 raises ability 2.
    int pick = candidates[static_cast<size_t>(rng.Range(0, static_cast<int>(candidates.size())))];
    record.awakening_Level[static_cast<size_t>(pick)] += 1;
    record.totalAwakeningCount += 1;
    r.ability = pick;
    r.price = *price;
    r.changed = {"gold", "awakening_Level", "totalAwakeningCount"};
    return r;
}

int AwakeningRule::ResetRefund(const UserRecord& record, const DesignTables& tables) {
    const auto& rows = tables.awakeningPriceTable.dataArray;
    int sum = LevelSum(record);
    int64_t spent = 0;
    for (int n = 0; n < sum && static_cast<size_t>(n) < rows.size(); ++n)
        spent += rows[static_cast<size_t>(n)].goldpriceamount;
    // Prices of 100 and 101 at sum 2 give 201, then 160.8, and 160 is refunded.
    return static_cast<int>(kRefundRatio * static_cast<float>(spent));
}

AwakeningRule::Reset AwakeningRule::ResetAll(UserRecord& record, const DesignTables& tables) {
    Reset r;
    if (record.gem < kResetGemPrice) {
        r.refusal = Refusal::NotEnoughGem;
        return r;
    }
    // This has to come before the levels are cleared, or the sum would be 0 and so would the
    // refund.
    r.refundGold = ResetRefund(record, tables);
    record.gem -= kResetGemPrice;
    record.gold += r.refundGold;
    // Clearing the levels is what returns the points, as Points subtracts their sum.
    for (int& level : record.awakening_Level) level = 0;
    record.totalGemSpent += kResetGemPrice;
    r.changed = {"gem", "gold", "awakening_Level", "totalGemSpent"};
    return r;
}

std::string AwakeningRule::RefusalTerm(Refusal refusal) {
    switch (refusal) {
        case Refusal::NoPoint:
            return "warning_notenoughuserlevel";
        case Refusal::NotEnoughGold:
            return "warning_notenoughgold";
        case Refusal::NotEnoughGem:
            return "warning_notenoughgem";
        case Refusal::AllMaxed:
            return "warning_awakeningallmax";
        case Refusal::NoPrice:
            return "warning_awakeningnoprice";
        default:
            return "";
    }
}
