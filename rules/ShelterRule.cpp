/*
 * Runs a card gamble in two halves that the caller joins. StartFlip takes the bet and draws the
 * symbols; Settle has Evaluate turn them into a win and adds it to the gold. Nothing here
 * remembers a flip in progress, so the caller must hand Settle the same symbols and bet, once per
 * started flip.
 */
#include "rules/ShelterRule.h"

#include <cstdint>

#include "core/DesignTables.h"
#include "core/UserRecord.h"
#include "engine/util/Random.h"

int ShelterRule::BaseBet(const UserRecord& record, const DesignTables& tables) {
    const auto& levels = tables.userLevelTable.dataArray;
    // Levels count from 1 and rows from 0.
    int at = record.userLevel - 1;
    if (at < 0 || static_cast<size_t>(at) >= levels.size()) return 0;
    return levels[static_cast<size_t>(at)].sheltergold;
}

// With a base of 100, a bet of 400 rises to 500 and 500 stays.
int ShelterRule::BetUp(int bet, int baseBet) {
    return bet < 5 * baseBet ? bet + baseBet : bet;
}

int ShelterRule::BetDown(int bet, int baseBet) {
    return bet > baseBet ? bet - baseBet : bet;
}

ShelterRule::Symbols ShelterRule::RollSymbols(const SymbolTable& table, const Draw& draw) {
    std::vector<int> weights;
    int64_t total = 0;
    for (const auto& row : table.dataArray) {
        // A negative weight counts as 0, so it cannot shrink the total.
        weights.push_back(row.weight > 0 ? row.weight : 0);
        total += weights.back();
    }
    Symbols out{-1, -1, -1};
    // The draw takes an int, so a larger sum is turned down like an empty one; summing in 64 bits
    // makes the test possible.
    if (total <= 0 || total > INT32_MAX) return out;
    for (int& card : out) {
        int k = engine::Rng::WeightedIndexWith(weights, draw(static_cast<int>(total)));
        card = k < 0 ? -1 : table.dataArray[static_cast<size_t>(k)].index;
    }
    return out;
}

ShelterRule::Symbols ShelterRule::RollSymbols(const SymbolTable& table, engine::Rng& rng) {
    return RollSymbols(table, [&rng](int total) { return rng.Range(0, total); });
}

ShelterRule::Flip ShelterRule::StartFlip(UserRecord& record, const DesignTables& tables, int bet,
                                         engine::Rng& rng) {
    Flip out;
    if (bet <= 0 || record.gold < bet) {
        out.refusal = "warning_notenoughgold";
        return out;
    }
    // Drawing comes before paying, so a table that yields no symbols costs the player nothing.
    out.symbols = RollSymbols(tables.symbolTable, rng);
    if (out.symbols[0] < 0) {
        out.refusal = "warning_shelterclosed";
        return out;
    }
    record.gold -= bet;
    record.totalSpinCount += 1;
    return out;
}

ShelterRule::Payout ShelterRule::Evaluate(const Symbols& symbols, int bet) {
    static const float kMultiplier[] = {0, 0.8f, 2, 5};
    static const char* kEmotion[] = {"shelter_trash", "shelter_gold1", "shelter_gold2", "shelter_gold3"};
    Payout out;
    for (int s : symbols)
        if (s == 0) ++out.goldCards;
    out.multiplier = kMultiplier[out.goldCards];
    out.emotion = kEmotion[out.goldCards];
    // Single precision, cut towards zero: 0.8 x 1 pays nothing.
    out.win = static_cast<int>(out.multiplier * static_cast<float>(bet));
    return out;
}

// The bet is already gone, so the win is added whole: two gold cards on 100 add 200, a net gain of
// 100.
ShelterRule::Payout ShelterRule::Settle(UserRecord& record, const Symbols& symbols, int bet) {
    Payout out = Evaluate(symbols, bet);
    if (out.win > 0) record.gold += out.win;
    out.changed = {"gold", "totalSpinCount"};
    return out;
}
