// Action points, the stamina that stages cost: one point per stage start or quick clear, and one point back
// per refill interval (720 s) measured from the stored refill stamp while the hub is open, up to the
// maximum (30). Points above the maximum from other sources stay and stop the refill. A stamp that does
// not parse, or lies in the future (a clock set back), restarts the refill from now. Plain rules over the
// player record with the clock passed in.
#pragma once

#include <chrono>

#include "rules/RuleResult.h"

struct UserRecord;

class ActionPointRule {
public:
    using Clock = std::chrono::system_clock;

    // `changed` is empty when nothing changed; a refill never refuses.
    struct Refill : RuleResult<> {
        bool measured = false;      // below the maximum: the interval was measured
        double elapsedSeconds = 0;  // since the stamp (0 after a restart)
        float remainSeconds = 0;    // until the next point
        int gained = 0;
    };

    // One frame's refill at `now`.
    static Refill Update(UserRecord& record, int maxActionPoint, float refillSeconds, Clock::time_point now);
    // Spends one point ("actionPoint"); refused (nothing changed) when none is left.
    static RuleResult<> Spend(UserRecord& record);
};
