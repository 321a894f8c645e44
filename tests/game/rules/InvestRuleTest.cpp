// The investments' rule: readiness over elapsed time, the claim's stamp and what each row grants.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/util/Random.h"
#include "rules/InvestRule.h"
#include "tests/game/rules/CampRulesFixture.h"

using namespace camprules;

namespace {

using Clock = std::chrono::system_clock;

// A fixed moment replaces the real clock, so stamps built at registration and checks made later
// agree exactly.
Clock::time_point Now() {
    return *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
}
// Gives the stored text of a moment s seconds before Now(); a negative s lies in the future, so
// Ago(-600) is ten minutes ahead. The text has to keep whole seconds, or the 3599 and 3600 cases
// would read the same.
std::string Ago(double s) {
    return StoredTimeText::Format(
        Now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)));
}

// One stored stamp and what the timer must say about it. An unreadable stamp is told apart from a
// merely recent one, although neither is ready.
struct TimerCase {
    const char* name;
    std::string stamp;
    bool ready;
    bool unreadable;
};
// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class InvestTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(InvestTimer, ReadinessFollowsTheTimeSinceTheLastClaim) {
    const TimerCase& c = GetParam();
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    u.investLastTime[0] = c.stamp;
    InvestRule::Timer timer = InvestRule::Time(u, t, 0, Now());
    // The wait is the same for every stamp in the table, the unreadable ones included, so it comes
    // from the design row and not from the record.
    EXPECT_EQ(timer.requiredSeconds, 3600);
    EXPECT_EQ(timer.ready, c.ready);
    EXPECT_EQ(timer.unreadable, c.unreadable);
    // The refusal text and the timer must agree: the text is empty exactly when the row is ready.
    // DesignLimits{} supplies the default limits.
    std::string refusal = InvestRule::Refusal(u, t, DesignLimits{}, 0, Now());
    EXPECT_EQ(refusal.empty(), c.ready) << refusal;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvestTimer,
    ::testing::Values(TimerCase{"NeverClaimed", "", true, false},
                      TimerCase{"JustClaimed", Ago(0), false, false},
                      TimerCase{"OneSecondShort", Ago(3599), false, false},
                      TimerCase{"ExactlyTheWait", Ago(3600), true, false},
                      TimerCase{"LongAgo", Ago(86400 * 400), true, false},
                      // A clock set back: the row waits until the stamp has passed by the whole wait.
                      TimerCase{"StampInTheFuture", Ago(-600), false, false},
                      // A stamp that does not read never makes the row ready at once.
                      TimerCase{"Unreadable", "garbage", false, true},
                      TimerCase{"ImpossibleDate", "13/45/2026 PM 02:00:00", false, true},
                      TimerCase{"YearTheClockCannotHold", "01/01/2300 AM 12:00:00", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvestRule, AFakeClockMovesTheRowFromWaitingToReadyAndTheClaimStampsIt) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    engine::Rng rng(1);
    Clock::time_point now = Now();
    // The first claim passes because a fresh record has no stamp on this row. It starts the wait
    // that the rest of the test measures from now.
    ASSERT_TRUE(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now).ok());
    EXPECT_EQ(u.investLastTime[0], StoredTimeText::Format(now));
    for (int minutes : {0, 30, 59}) {
        auto at = now + std::chrono::minutes(minutes);
        EXPECT_FALSE(InvestRule::Time(u, t, 0, at).ready) << minutes;
        // A claim re-tests the wait and changes nothing when it is not over.
        InvestRule::Claim early = InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, at);
        EXPECT_EQ(early.refusal, "warning_notready");
    }
    // Three early attempts followed the one good claim, so 500 gold and a count of 1 show that
    // none of them paid or counted.
    EXPECT_DOUBLE_EQ(u.gold, 500);
    EXPECT_EQ(u.totalInvestCount, 1);
    InvestRule::Timer half = InvestRule::Time(u, t, 0, now + std::chrono::minutes(30));
    // 30 minutes are 1800 of 3600 seconds, hence 0.5. The tolerance leaves room for floating-point
    // rounding.
    EXPECT_NEAR(half.elapsedSeconds / half.requiredSeconds, 0.5, 1e-6);
    EXPECT_TRUE(InvestRule::Time(u, t, 0, now + std::chrono::minutes(60)).ready);
}

// A device clock set far ahead (or a stamp damaged on the server) is no way to claim again and again: the
// claim's stamp reads back whatever the clock says, and a stamp that does not read restarts the wait.
TEST(InvestRule, NoClockOrStampMakesTheRowReadyRightAfterAClaim) {
    DesignTables t = Tables();
    engine::Rng rng(1);
    // These moments lie near both ends of what a 64-bit nanosecond clock can hold, roughly 1677 to
    // 2262, where adding a wait or formatting a stamp is most likely to overflow.
    for (const char* clock : {"06/15/2250 PM 02:00:00", "12/31/2261 PM 11:59:00", "01/01/1678 AM 12:00:00"}) {
        UserData u;
        Fresh(u);
        Clock::time_point now = *StoredTimeText::ToTimePoint(clock);
        ASSERT_TRUE(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now).ok()) << clock;
        // A stamp that could not be parsed again would lose the moment of the claim, so the text
        // written has to read back even at these extremes.
        EXPECT_TRUE(StoredTimeText::Parse(u.investLastTime[0]).has_value()) << u.investLastTime[0];
        EXPECT_FALSE(InvestRule::Time(u, t, 0, now + std::chrono::seconds(15)).ready) << clock;
        // The timer and the claim are checked separately, since the claim must refuse by its own
        // test and not rely on a caller having asked first.
        EXPECT_EQ(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now + std::chrono::seconds(15))
                      .refusal,
                  "warning_notready");
    }

    UserData u;
    Fresh(u);
    // The text is a well-formed date, but the year is beyond the clock's range, so it counts as
    // unreadable and the row stays closed.
    u.investLastTime[0] = "06/15/2300 PM 02:00:00";
    EXPECT_FALSE(InvestRule::Time(u, t, 0, Now()).ready);
    // The return value tells whether the stamp was replaced. The new stamp is the given time, so a
    // full wait of 60 minutes starts there: 59 are not enough.
    ASSERT_TRUE(InvestRule::RestampUnreadable(u, 0, Now()));
    EXPECT_EQ(u.investLastTime[0], StoredTimeText::Format(Now()));
    EXPECT_FALSE(InvestRule::RestampUnreadable(u, 0, Now())) << "a readable stamp stays";
    EXPECT_FALSE(InvestRule::Time(u, t, 0, Now() + std::chrono::minutes(59)).ready);
    EXPECT_TRUE(InvestRule::Time(u, t, 0, Now() + std::chrono::minutes(60)).ready);
    // An empty stamp means never claimed and not unreadable. Restamping it would make a new player
    // wait for the first reward.
    u.investLastTime[1] = "";
    EXPECT_FALSE(InvestRule::RestampUnreadable(u, 1, Now())) << "never claimed stays ready";
}

// One claim with its starting record and result. A non-empty refusal means that amount and fields
// are not compared; otherwise fields lists the changed record fields in the order the claim
// reports them.
struct RewardCase {
    const char* name;
    int row;
    bool doubled;
    int userLevel;
    int actionPoint;
    size_t inventory;
    std::string refusal;
    int amount;
    std::vector<std::string> fields;
};
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class InvestReward : public ::testing::TestWithParam<RewardCase> {};

TEST_P(InvestReward, GrantsItsTypeOrChangesNothing) {
    const RewardCase& c = GetParam();
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    u.userLevel = c.userLevel;
    u.actionPoint = c.actionPoint;
    // Only the length matters for the inventory limit, so the list is filled with copies of
    // artifact 0.
    u.artifact_Inventory.assign(c.inventory, 0);
    // Taken before the claim, so that a refusal can be compared with the untouched values.
    UserRecord before = u;
    engine::Rng rng(3);
    InvestRule::Claim claim = InvestRule::ClaimReward(u, t, DesignLimits{}, c.row, c.doubled, rng, Now());
    EXPECT_EQ(claim.refusal, c.refusal);
    // A refusal must leave the record whole: no reward, no stamp, no count and no changed field,
    // so there is nothing to save.
    if (!c.refusal.empty()) {
        EXPECT_EQ(u.actionPoint, before.actionPoint);
        EXPECT_EQ(u.artifact_Inventory.size(), before.artifact_Inventory.size());
        EXPECT_EQ(u.investLastTime, before.investLastTime);
        EXPECT_EQ(u.totalInvestCount, 0);
        EXPECT_TRUE(claim.changed.empty());
        return;
    }
    EXPECT_EQ(claim.amount, c.amount);
    EXPECT_EQ(claim.changed.Names(), c.fields);
    EXPECT_EQ(u.totalInvestCount, 1);
    EXPECT_EQ(u.investLastTime[static_cast<size_t>(c.row)], StoredTimeText::Format(Now()));
    const std::string& type = t.investTable.dataArray[static_cast<size_t>(c.row)].rewardtype;
    // The type is read from the table row, so each case checks the balance that its own row pays
    // into. Gold and gems start at zero here, while action points add to the starting value: 29 +
    // 5 = 34.
    if (type == "Gold") {
        EXPECT_DOUBLE_EQ(u.gold, c.amount);
    } else if (type == "ActionPoint") {
        EXPECT_EQ(u.actionPoint, c.actionPoint + c.amount);
    } else if (type == "Gem") {
        EXPECT_EQ(u.gem, c.amount);
    }
    if (type == "Artifact") {
        // The limit is tested before the grant and not after it: 199 entries still accept 2
        // artifacts and end at 201, while 200 entries are refused.
        EXPECT_EQ(u.artifact_Inventory.size(), c.inventory + static_cast<size_t>(c.amount));
        EXPECT_EQ(u.totalArtifactGetCount, c.amount);
        for (int a : claim.artifacts) {
            EXPECT_LE(t.artifactTable.dataArray[static_cast<size_t>(a)].grade, 4);
            // A drawn artifact is marked 0 in the book, which is obtained but not yet registered.
            EXPECT_EQ(u.artifact_BookList[static_cast<size_t>(a)], 0);
        }
    }
}

// Every claim that pays reports these three after its own fields, the undoubled ones too. The
// comparison is ordered, so this order is part of what is tested.
const std::vector<std::string> kTail = {"totalInvestCount", "investLastTime", "totalAdsCount"};
std::vector<std::string> Fields(std::vector<std::string> head) {
    head.insert(head.end(), kTail.begin(), kTail.end());
    return head;
}

// Gold scales with the user level and doubling applies to the result: level 1 pays 500, so level 2
// and a doubled level 1 both reach 1000.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvestReward,
    ::testing::Values(
        RewardCase{"GoldFollowsTheUserLevel", 0, false, 2, 10, 0, "", 1000, Fields({"gold"})},
        RewardCase{"GoldDoubled", 0, true, 1, 10, 0, "", 1000, Fields({"gold"})},
        // Points above the maximum stay.
        RewardCase{"ActionPointsPassTheMaximum", 1, false, 1, 29, 0, "", 5, Fields({"actionPoint"})},
        RewardCase{"ActionPointsDoubled", 1, true, 1, 29, 0, "", 10, Fields({"actionPoint"})},
        RewardCase{"ActionPointsFull", 1, false, 1, 30, 0, "warning_exceedactionpoint", 0, {}},
        RewardCase{"ArtifactsMayPassTheInventorySize", 2, false, 1, 10, 199, "", 2,
                   Fields({"artifact_Inventory", "totalArtifactGetCount", "artifact_BookList"})},
        RewardCase{"ArtifactsInventoryFull", 2, false, 1, 10, 200, "warning_notenoughinventory", 0, {}},
        RewardCase{"Gems", 3, false, 1, 10, 0, "", 30, Fields({"gem"})},
        RewardCase{"GemsDoubled", 3, true, 1, 10, 0, "", 60, Fields({"gem"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvestRule, ArtifactDrawsComeFromGradeFourOrLowerByWeight) {
    DesignTables t = Tables();
    engine::Rng rng(11);
    int counts[4] = {0, 0, 0, 0};
    // The drawn row indexes counts directly, so the table may have at most four rows and each draw
    // must succeed. With 4000 draws the share of row 1 strays by about 0.007, which makes the 0.04
    // tolerance wide enough for any reasonable generator.
    for (int i = 0; i < 4000; ++i) ++counts[InvestRule::RollInvestArtifact(t, rng)];
    EXPECT_EQ(counts[2] + counts[3], 0);
    // Weights 10 : 30 among the two that may be drawn.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.04);
    // Only the rows that may be drawn lose their weight. The higher grades keep theirs, and the
    // result must be -1 instead of falling back to one of them.
    for (auto& a : t.artifactTable.dataArray)
        if (a.grade <= 4) a.weight = 0;
    EXPECT_EQ(InvestRule::RollInvestArtifact(t, rng), -1);
}

// The claim reports ok() here although it did nothing, so a caller has to look at changed to learn
// whether something was granted.
TEST(InvestRule, AnUnknownRewardTypeGrantsAndStampsNothing) {
    DesignTables t = Tables();
    t.investTable.dataArray[3].rewardtype = "Stone";
    UserData u;
    Fresh(u);
    engine::Rng rng(1);
    InvestRule::Claim claim = InvestRule::ClaimReward(u, t, DesignLimits{}, 3, false, rng, Now());
    EXPECT_TRUE(claim.ok());
    EXPECT_TRUE(claim.changed.empty());
    EXPECT_EQ(u.totalInvestCount, 0);
    EXPECT_EQ(u.investLastTime[3], "");
}

}  // namespace
