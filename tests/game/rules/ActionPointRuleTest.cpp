/*
 * Checks how action points refill over time and how they are spent, with one fixed moment as the
 * present so that no result depends on the machine's clock. The cases store a stamp as text, call
 * Update with a maximum of 30 and an interval of 720 s, and read back points, stamp and changed
 * fields. Spend takes points without touching the stamp, so the next Update decides what an old
 * stamp is worth.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "rules/ActionPointRule.h"
#include "tests/game/rules/HubRulesFixture.h"

using namespace hubrules;

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::seconds;

Clock::time_point FixedNow() {
    return *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
}
// Goes through the stored text form, as a saved stamp would. A negative s gives a stamp ahead of
// FixedNow.
std::string Ago(double s) {
    return StoredTimeText::Format(
        FixedNow() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)));
}

}  // namespace

TEST(ActionPointRule, RefillOverElapsedTime) {
    struct Case {
        int points;
        double elapsed;
        int expectPoints;
        // Whether the stamp must move to FixedNow. A case without a gained point keeps its old
        // stamp, so the time already waited still counts later.
        bool restamped;
    } cases[] = {
        {25, 3000, 29, true},   // 4 whole intervals; the 120 s left over is lost
        {29, 36000, 30, true},  // capped at the maximum, not 79
        {10, 719, 10, false},   // not yet one interval
        {10, 720, 11, true},    // exactly one
        {0, 1e9, 30, true},     // a stamp decades old fills up without overflowing
        {35, 7200, 35, false},  // above the maximum from elsewhere: nothing measured
    };
    for (const Case& c : cases) {
        UserData u;
        Reset(u);
        u.actionPoint = c.points;
        u.actionPointLastTime = Ago(c.elapsed);
        // The inequality check below can tell a restamp from none because each elapsed time in the
        // table is above zero, so the old text differs from that of FixedNow.
        std::string before = u.actionPointLastTime;
        ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
        EXPECT_EQ(u.actionPoint, c.expectPoints) << c.points << " after " << c.elapsed;
        EXPECT_EQ(u.actionPointLastTime != before, c.restamped) << c.points << " after " << c.elapsed;
        if (c.restamped) {
            EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow()));
            EXPECT_EQ(r.changed.Names(), (std::vector<std::string>{"actionPoint", "actionPointLastTime"}));
        } else {
            EXPECT_TRUE(r.changed.empty());
        }
    }
}

TEST(ActionPointRule, CountdownShowsTheRestOfTheInterval) {
    UserData u;
    Reset(u);
    u.actionPoint = 0;
    u.actionPointLastTime = Ago(600);
    ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_TRUE(r.measured);
    // 600 s of the 720 s interval have passed, so 120 s remain and no point is added yet.
    EXPECT_NEAR(r.remainSeconds, 120, 0.01);
    EXPECT_EQ(u.actionPoint, 0);
}

TEST(ActionPointRule, AStampInTheFutureOrUnreadableRestartsTheRefillFromNow) {
    // Ago(-5000) lies 5000 s ahead; the others are no stamp at all, a date with month 13, and
    // years far outside normal play. All must end the same way: points kept, stamp set to now.
    for (std::string stamp : {Ago(-5000), std::string("garbage"), std::string("13/45/2026 PM 02:00:00"),
                              std::string("12/31/0163 PM 11:59:59"), std::string("01/01/9999 AM 01:00:00")}) {
        UserData u;
        Reset(u);
        u.actionPoint = 3;
        u.actionPointLastTime = stamp;
        ActionPointRule::Refill r = ActionPointRule::Update(u, 30, 720, FixedNow());
        EXPECT_EQ(u.actionPoint, 3) << stamp;
        EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow())) << stamp;
        EXPECT_EQ(r.changed.Names(), std::vector<std::string>{"actionPointLastTime"}) << stamp;
        // From the new stamp the refill counts normally.
        r = ActionPointRule::Update(u, 30, 720, FixedNow() + seconds(720));
        EXPECT_EQ(u.actionPoint, 4) << stamp;
    }
}

// At 30 points Update measures nothing and leaves the stamp 3600 s old. After one Spend the next
// Update finds 3600 / 720 = 5 whole intervals, of which the maximum lets one point through, and
// only then is the stamp renewed.
TEST(ActionPointRule, SpendingAtTheMaximumDoesNotRestampSoAnOldStampRefillsAtOnce) {
    UserData u;
    Reset(u);
    u.actionPoint = 30;
    u.actionPointLastTime = Ago(3600);
    ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_EQ(u.actionPointLastTime, Ago(3600));
    ASSERT_TRUE(ActionPointRule::Spend(u));
    EXPECT_EQ(u.actionPoint, 29);
    ActionPointRule::Update(u, 30, 720, FixedNow());
    EXPECT_EQ(u.actionPoint, 30);
    EXPECT_EQ(u.actionPointLastTime, StoredTimeText::Format(FixedNow()));
}

TEST(ActionPointRule, SpendingRefusesWithoutPoints) {
    UserData u;
    Reset(u);
    u.actionPoint = 1;
    EXPECT_TRUE(ActionPointRule::Spend(u));
    // The refusal at zero leaves the points at 0, so they cannot turn negative.
    EXPECT_FALSE(ActionPointRule::Spend(u));
    EXPECT_EQ(u.actionPoint, 0);
}
