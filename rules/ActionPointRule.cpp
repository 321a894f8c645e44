#include "rules/ActionPointRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/StoredTimeText.h"
#include "core/UserData.h"

ActionPointRule::Refill ActionPointRule::Update(UserData& record, int maxActionPoint, float refillSeconds,
                                                Clock::time_point now) {
    Refill out;
    if (record.actionPoint >= maxActionPoint) return out;
    out.measured = true;

    // A stamp that cannot be read, or one after now, gives no points: the refill starts over from now.
    std::optional<double> since = StoredTimeText::SecondsSince(record.actionPointLastTime, now);
    if (!since || *since < 0) {
        record.actionPointLastTime = StoredTimeText::Format(now);
        out.remainSeconds = refillSeconds;
        out.changedFields = {"actionPointLastTime"};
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
        out.changedFields = {"actionPoint", "actionPointLastTime"};
    }
    return out;
}

bool ActionPointRule::Spend(UserData& record) {
    if (record.actionPoint <= 0) return false;
    record.actionPoint -= 1;
    return true;
}
