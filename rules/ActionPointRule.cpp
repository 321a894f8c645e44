#include "rules/ActionPointRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/StoredTimeText.h"
#include "core/UserRecord.h"

ActionPointRule::Refill ActionPointRule::Update(UserRecord& record, int maxActionPoint, float refillSeconds,
                                                Clock::time_point now) {
    Refill out;
    if (record.actionPoint >= maxActionPoint) return out;
    out.measured = true;

    // A stamp that cannot be read, or one after now, gives no points: the refill starts over from now.
    std::optional<double> since = StoredTimeText::SecondsSince(record.actionPointLastTime, now);
    if (!since || *since < 0) {
        record.actionPointLastTime = StoredTimeText::Format(now);
        out.remainSeconds = refillSeconds;
        out.changed = {"actionPointLastTime"};
        return out;
    }

    out.elapsedSeconds = *since;
    out.remainSeconds = static_cast<float>(refillSeconds - out.elapsedSeconds);
    if (refillSeconds > 0 && out.elapsedSeconds >= refillSeconds) {
        // Whole intervals count; the rest of the last interval and the points beyond the cap are lost.
        double periods = std::floor(out.elapsedSeconds / refillSeconds);
        int64_t room = static_cast<int64_t>(maxActionPoint) - record.actionPoint;
        int64_t gained = std::min<int64_t>(static_cast<int64_t>(std::min(periods, 1e12)), room);
        out.gained = static_cast<int>(gained);
        record.actionPoint = std::min(record.actionPoint + out.gained, maxActionPoint);
        record.actionPointLastTime = StoredTimeText::Format(now);
        out.changed = {"actionPoint", "actionPointLastTime"};
    }
    return out;
}

RuleResult<> ActionPointRule::Spend(UserRecord& record) {
    RuleResult<> out;
    if (record.actionPoint <= 0) {
        out.refusal = Refused::Yes;
        return out;
    }
    record.actionPoint -= 1;
    out.changed = {"actionPoint"};
    return out;
}
