// Investments: timed free rewards, one per row of the invest table. A row waits `requiredtimemin` minutes
// from its last claim (a never-claimed row is ready at once); once ready the player claims its reward —
// gold by the user level, action points, artifacts drawn by weight from grades 1 to 4, or gems — plain or
// doubled after a rewarded ad, and the wait starts again from the device's current time. A stored claim
// time that cannot be read counts as ready (the screen logs it once). Plain rules over the player record
// and the design tables with the clock and the generator passed in; a claim succeeds whole or changes
// nothing and names the warning term that refused it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/DesignLimits.h"
#include "rules/RuleResult.h"

namespace engine {
class Rng;
}
class DesignTables;
struct UserRecord;

class InvestRule {
public:
    using Clock = std::chrono::system_clock;

    struct Timer {
        int requiredSeconds = 0;
        double elapsedSeconds = 0;  // since the last claim; negative for a stamp after now
        bool ready = false;
        bool unreadable = false;  // the stored time did not parse: not ready, waiting from now
    };

    // `refusal` is a warning term, empty when the claim was made; `changed` is saved in one call.
    struct Claim : RuleResult<std::string> {
        std::string rewardType;         // the row's `rewardtype`
        int amount = 0;                 // what was granted (gold, points, artifacts or gems)
        std::vector<int> artifacts;     // the drawn artifacts, in draw order
        std::vector<int> newArtifacts;  // of those, the ones never obtained before
    };

    // The row's waiting state at `now`; a row outside the table is never ready.
    static Timer Time(const UserRecord& record, const DesignTables& tables, int row, Clock::time_point now);
    // A claim time that cannot be read is replaced by now, so the row waits its full time from now on and
    // the stamp saved is one the game reads back. Changes "investLastTime"; refused (nothing changed) for a
    // stamp that reads, a row never claimed or a row outside the record.
    static RuleResult<> RestampUnreadable(UserRecord& record, int row, Clock::time_point now);
    // What the row pays, once or doubled (gold follows the current user level).
    static int Amount(const UserRecord& record, const DesignTables& tables, int row, bool doubled);
    // The warning term that would refuse a claim of the row now ("warning_exceedactionpoint",
    // "warning_notenoughinventory", "warning_notready"), or empty. The ad offer asks before an ad is shown.
    static std::string Refusal(const UserRecord& record, const DesignTables& tables,
                               const DesignLimits& limits, int row, Clock::time_point now);
    // Grants the row's reward and stamps `now`; refused claims change nothing. An unknown reward type
    // grants nothing and stamps nothing.
    static Claim ClaimReward(UserRecord& record, const DesignTables& tables, const DesignLimits& limits,
                             int row, bool doubled, engine::Rng& rng, Clock::time_point now);
    // One artifact of grade 4 or lower by weight, or -1 when none weighs anything.
    static int RollInvestArtifact(const DesignTables& tables, engine::Rng& rng);
};
