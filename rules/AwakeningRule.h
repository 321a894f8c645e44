// Awakening: every user level grants one point; spending a point and a gold price raises one ability,
// picked at random among those below their `maxcount`, by one level. The price of the next awakening is
// the price row at the sum of all current levels. A reset costs 100 gems, returns every point and
// refunds 80 % of the gold the current levels cost (rows 0 to sum - 1, in single precision, cut to a
// whole number), computed from the record when the reset is carried out. The lifetime
// `totalAwakeningCount` only grows. Each operation succeeds whole or refuses and changes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UserDataFwd.h"
#include "core/tables/AwakeningTableData.h"
#include "rules/RuleResult.h"

namespace engine {
class Rng;
}

class AwakeningRule {
public:
    static constexpr int kResetGemPrice = 100;
    static constexpr float kRefundRatio = 0.8f;

    enum class Refusal { None, NoPoint, NoPrice, AllMaxed, NotEnoughGold, NotEnoughGem };

    struct Awakened : RuleResult<Refusal> {
        int ability = -1;  // the ability raised
        int price = 0;     // the gold paid
    };
    struct Reset : RuleResult<Refusal> {
        int refundGold = 0;
    };

    static int LevelSum(const UserRecord& record);
    // Points left: the user level minus the sum of the levels.
    static int Points(const UserRecord& record);
    // The gold price of the next awakening, or none when the price table has no row for the sum.
    static std::optional<int> Price(const UserRecord& record, const DesignTables& tables);
    // The abilities below their maximum level, in table order.
    static std::vector<int> Candidates(const UserRecord& record, const DesignTables& tables);
    static int Level(const UserRecord& record, int ability);

    // Spends a point and the price; raises one candidate picked uniformly with `rng`. Changes "gold",
    // "awakening_Level", "totalAwakeningCount".
    static Awakened Awaken(UserRecord& record, const DesignTables& tables, engine::Rng& rng);

    // What a reset now would refund.
    static int ResetRefund(const UserRecord& record, const DesignTables& tables);
    // Pays 100 gems, refunds the gold and sets every level to 0. Changes "gem", "gold", "awakening_Level",
    // "totalGemSpent".
    static Reset ResetAll(UserRecord& record, const DesignTables& tables);

    // An ability at its maximum level; the attack bonus it shows there (`maxcountbonus` - 1).
    static bool IsMaxed(const AwakeningTableData& row, int level) { return level >= row.maxcount; }
    static float MaxBonusShown(const AwakeningTableData& row) { return row.maxcountbonus - 1; }

    static std::string RefusalTerm(Refusal refusal);
};
