// The shelter's three-card gamble. The bet moves in steps of the base bet of the current user level, from
// one to five steps. A flip pays the bet and counts the spin, then draws three symbols by weight (symbol 0
// is gold, every other one trash); settling it pays 5, 2 or 0.8 times the bet for three, two or one gold
// cards, truncated to whole gold. Plain rules over the player record and the design tables with the
// generator passed in; a refused flip changes nothing.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/tables/SymbolTableData.h"
#include "rules/RuleResult.h"

namespace engine {
class Rng;
}
class DesignTables;
struct UserRecord;

class ShelterRule {
public:
    using Symbols = std::array<int, 3>;
    // Draws an integer in [0, total).
    using Draw = std::function<int(int total)>;

    // `refusal`: "warning_notenoughgold" or "warning_shelterclosed"; empty when the flip was paid. What a
    // flip changes is saved with its settlement: `changed` stays empty and the payout names it.
    struct Flip : RuleResult<std::string> {
        Symbols symbols{};
    };
    // `changed`: to save, in one call.
    struct Payout : RuleResult<> {
        int goldCards = 0;
        float multiplier = 0;
        int win = 0;
        std::string emotion;  // the player's emotion type for the result
    };

    // The base bet (and bet step) of the current user level; 0 outside the table.
    static int BaseBet(const UserRecord& record, const DesignTables& tables);
    static int BetUp(int bet, int baseBet);
    static int BetDown(int bet, int baseBet);

    // Three symbols, each drawn on its own by the weighted walk; none (-1) when the weights sum to 0.
    static Symbols RollSymbols(const SymbolTable& table, const Draw& draw);
    static Symbols RollSymbols(const SymbolTable& table, engine::Rng& rng);

    // Pays the bet, counts the spin and draws the cards; refused without enough gold, or when the table
    // cannot be drawn from.
    static Flip StartFlip(UserRecord& record, const DesignTables& tables, int bet, engine::Rng& rng);
    // What the cards pay on the bet.
    static Payout Evaluate(const Symbols& symbols, int bet);
    // Pays the win of a flip that was started; the fields name the bet and the spin too.
    static Payout Settle(UserRecord& record, const Symbols& symbols, int bet);
};
