// The rules of the camp's progression screens: investments over elapsed time, the shelter's bets, draws
// and payouts, and the achievement ladders, on small tables of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

#include "core/DesignTables.h"
#include "core/StoredTimeText.h"
#include "core/UserData.h"
#include "engine/util/Random.h"
#include "rules/AchievementRule.h"
#include "rules/InvestRule.h"
#include "rules/ShelterRule.h"

namespace {

using Clock = std::chrono::system_clock;

// A fixed moment in place of the real clock, so that elapsed times are exact and the results do
// not depend on when the tests run.
Clock::time_point Now() {
    return *StoredTimeText::ToTimePoint("06/15/2026 PM 02:00:00");
}
// Writes the stamp of a moment s seconds before Now(); a negative value gives one in the future.
// The cast brings the fractional seconds back to the clock's own tick, so the result is again an
// ordinary time point.
std::string Ago(double s) {
    return StoredTimeText::Format(
        Now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)));
}

// Four investments (gold 60 min, action points 120, artifacts 240, gems 480), two user levels, artifacts
// of grades 1, 4, 5 and 6, three symbols.
DesignTables Tables() {
    DesignTables t;
    auto invest = [](int minutes, const char* type, int amount) {
        InvestTableData r;
        r.requiredtimemin = minutes;
        r.rewardtype = type;
        r.rewardamount = amount;
        return r;
    };
    t.investTable.dataArray = {invest(60, "Gold", 0), invest(120, "ActionPoint", 5),
                               invest(240, "Artifact", 2), invest(480, "Gem", 30)};
    for (int level : {1, 2}) {
        UserLevelTableData u;
        u.index = level;
        u.investgold = 500 * level;
        u.sheltergold = 100 * level;
        t.userLevelTable.dataArray.push_back(u);
    }
    for (auto [grade, weight] : std::vector<std::pair<int, int>>{{1, 10}, {4, 30}, {5, 1000}, {6, 1000}}) {
        ArtifactTableData a;
        // Taken before the push, so index equals the row's position and a drawn artifact can be
        // used directly to look up its row.
        a.index = static_cast<int>(t.artifactTable.dataArray.size());
        a.grade = grade;
        a.weight = weight;
        t.artifactTable.dataArray.push_back(a);
    }
    for (auto [index, weight] : std::vector<std::pair<int, int>>{{0, 30}, {1, 35}, {2, 35}}) {
        SymbolTableData s;
        s.index = index;
        s.weight = weight;
        t.symbolTable.dataArray.push_back(s);
    }
    auto step = [](const char* type, int condition, int gems) {
        AchievementTableData a;
        a.type = type;
        a.condition = condition;
        a.gemreward = gems;
        return a;
    };
    // By type this gives TotalKillCount the steps 100, 300 and 600, GetSkillGrade 2 and 4, and
    // GetArtifactGrade 4. The row named Unknown must not slip into another ladder, where its 999
    // gems would stand out.
    t.achievementTable.dataArray = {step("TotalKillCount", 100, 10), step("CharacterLevel", 10, 5),
                                    step("TotalKillCount", 300, 20), step("GetSkillGrade", 2, 7),
                                    step("Unknown", 1, 999),         step("GetSkillGrade", 4, 9),
                                    step("TotalKillCount", 600, 30), step("GetArtifactGrade", 4, 11)};
    return t;
}

void Fresh(UserData& u) {
    u.userLevel = 1;
    u.gold = 0;
    u.gem = 0;
    // Below the maximum of 30, so the action point investment is open unless a case sets another
    // value.
    u.actionPoint = 10;
    u.totalInvestCount = 0;
    u.totalAdsCount = 0;
    u.totalArtifactGetCount = 0;
    // One stamp per investment row. An empty text means never claimed, which counts as ready,
    // unlike a text that cannot be read.
    u.investLastTime = {"", "", "", ""};
    u.artifact_Inventory.clear();
    u.artifact_BookList = {-1, -1, -1, -1};
    u.achievementRewardStep.assign(9, -1);
    u.skill_Level = {-1, -1, -1};
}

// A stored stamp and how the timer must judge it. ready and unreadable are separate because a row
// can be waiting with a perfectly readable stamp.
struct TimerCase {
    const char* name;
    std::string stamp;
    bool ready;
    bool unreadable;
};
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
    // The wait comes from the table, 60 minutes x 60, and is filled in even when the stamp cannot
    // be read.
    EXPECT_EQ(timer.requiredSeconds, 3600);
    EXPECT_EQ(timer.ready, c.ready);
    EXPECT_EQ(timer.unreadable, c.unreadable);
    // Refusal has to agree with the timer. Row 0 pays gold, which has no capacity limit in these
    // cases, so the wait alone decides.
    std::string refusal = InvestRule::Refusal(u, t, DesignLimits{}, 0, Now());
    EXPECT_EQ(refusal.empty(), c.ready) << refusal;
}

// The boundary is inclusive: with a wait of 3600 seconds, 3599 elapsed still waits and 3600 is
// ready. Ago and the test body both start from Now(), so no time slips in between.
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
    // The row has never been claimed, so the first claim goes through at once and its stamp starts
    // the wait that the loop probes.
    ASSERT_TRUE(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now).ok());
    EXPECT_EQ(u.investLastTime[0], StoredTimeText::Format(now));
    for (int minutes : {0, 30, 59}) {
        auto at = now + std::chrono::minutes(minutes);
        EXPECT_FALSE(InvestRule::Time(u, t, 0, at).ready) << minutes;
        // A claim re-tests the wait and changes nothing when it is not over.
        InvestRule::Claim early = InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, at);
        EXPECT_EQ(early.refusal, "warning_notready");
    }
    // Still one payment of 500 and one count after three early attempts, so the refused claims
    // neither paid nor counted.
    EXPECT_DOUBLE_EQ(u.gold, 500);
    EXPECT_EQ(u.totalInvestCount, 1);
    InvestRule::Timer half = InvestRule::Time(u, t, 0, now + std::chrono::minutes(30));
    // The waiting gauge can be drawn from this ratio: 1800 of 3600 seconds is one half.
    EXPECT_NEAR(half.elapsedSeconds / half.requiredSeconds, 0.5, 1e-6);
    EXPECT_TRUE(InvestRule::Time(u, t, 0, now + std::chrono::minutes(60)).ready);
}

// A device clock set far ahead (or a stamp damaged on the server) is no way to claim again and again: the
// claim's stamp reads back whatever the clock says, and a stamp that does not read restarts the wait.
TEST(InvestRule, NoClockOrStampMakesTheRowReadyRightAfterAClaim) {
    DesignTables t = Tables();
    engine::Rng rng(1);
    // Far-off years, two of them close to the ends of what a clock counting nanoseconds in 64 bits
    // can hold, roughly 1677 to 2262.
    for (const char* clock : {"06/15/2250 PM 02:00:00", "12/31/2261 PM 11:59:00", "01/01/1678 AM 12:00:00"}) {
        // A new record for each clock; otherwise the stamp of the previous round would decide
        // whether this claim is allowed.
        UserData u;
        Fresh(u);
        Clock::time_point now = *StoredTimeText::ToTimePoint(clock);
        ASSERT_TRUE(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now).ok()) << clock;
        EXPECT_TRUE(StoredTimeText::Parse(u.investLastTime[0]).has_value()) << u.investLastTime[0];
        EXPECT_FALSE(InvestRule::Time(u, t, 0, now + std::chrono::seconds(15)).ready) << clock;
        EXPECT_EQ(InvestRule::ClaimReward(u, t, DesignLimits{}, 0, false, rng, now + std::chrono::seconds(15))
                      .refusal,
                  "warning_notready");
    }

    UserData u;
    Fresh(u);
    // This text has the right shape but lies outside the clock's range, so it counts as unreadable
    // and the row waits.
    u.investLastTime[0] = "06/15/2300 PM 02:00:00";
    EXPECT_FALSE(InvestRule::Time(u, t, 0, Now()).ready);
    // Replacing the stamp with the current time gives the row a way out: it waits a full hour from
    // now instead of staying blocked.
    ASSERT_TRUE(InvestRule::RestampUnreadable(u, 0, Now()));
    EXPECT_EQ(u.investLastTime[0], StoredTimeText::Format(Now()));
    EXPECT_FALSE(InvestRule::RestampUnreadable(u, 0, Now())) << "a readable stamp stays";
    EXPECT_FALSE(InvestRule::Time(u, t, 0, Now() + std::chrono::minutes(59)).ready);
    EXPECT_TRUE(InvestRule::Time(u, t, 0, Now() + std::chrono::minutes(60)).ready);
    u.investLastTime[1] = "";
    EXPECT_FALSE(InvestRule::RestampUnreadable(u, 1, Now())) << "never claimed stays ready";
}

// One claim with its expected outcome. A non-empty refusal means that nothing may change; amount
// and fields are compared only when the claim succeeds.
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
    // Only the number of artifacts matters for the capacity test, so the inventory is filled with
    // copies of artifact 0.
    u.artifact_Inventory.assign(c.inventory, 0);
    // Copies just the UserRecord part of the user, which is enough to compare the stored fields
    // after a refusal.
    UserRecord before = u;
    engine::Rng rng(3);
    InvestRule::Claim claim = InvestRule::ClaimReward(u, t, DesignLimits{}, c.row, c.doubled, rng, Now());
    EXPECT_EQ(claim.refusal, c.refusal);
    if (!c.refusal.empty()) {
        EXPECT_EQ(u.actionPoint, before.actionPoint);
        EXPECT_EQ(u.artifact_Inventory.size(), before.artifact_Inventory.size());
        EXPECT_EQ(u.investLastTime, before.investLastTime);
        EXPECT_EQ(u.totalInvestCount, 0);
        EXPECT_TRUE(claim.changedFields.empty());
        return;
    }
    EXPECT_EQ(claim.amount, c.amount);
    // An exact comparison, order included: the fields of the reward first, then the common tail
    // from Fields.
    EXPECT_EQ(claim.changedFields, c.fields);
    EXPECT_EQ(u.totalInvestCount, 1);
    EXPECT_EQ(u.investLastTime[static_cast<size_t>(c.row)], StoredTimeText::Format(Now()));
    const std::string& type = t.investTable.dataArray[static_cast<size_t>(c.row)].rewardtype;
    if (type == "Gold") {
        EXPECT_DOUBLE_EQ(u.gold, c.amount);
    } else if (type == "ActionPoint") {
        EXPECT_EQ(u.actionPoint, c.actionPoint + c.amount);
    } else if (type == "Gem") {
        EXPECT_EQ(u.gem, c.amount);
    }
    if (type == "Artifact") {
        EXPECT_EQ(u.artifact_Inventory.size(), c.inventory + static_cast<size_t>(c.amount));
        EXPECT_EQ(u.totalArtifactGetCount, c.amount);
        for (int a : claim.artifacts) {
            // Every artifact handed out has grade 4 or lower, whatever the weights of the higher
            // grades.
            EXPECT_LE(t.artifactTable.dataArray[static_cast<size_t>(a)].grade, 4);
            // The book entry goes from -1 to 0, obtained but not yet registered; without this the
            // artifact could not be registered later.
            EXPECT_EQ(u.artifact_BookList[static_cast<size_t>(a)], 0);
        }
    }
}

const std::vector<std::string> kTail = {"totalInvestCount", "investLastTime", "totalAdsCount"};
// Appends the fields that a paying claim reports for each reward type. totalAdsCount is among them
// even when the reward was not doubled.
std::vector<std::string> Fields(std::vector<std::string> head) {
    head.insert(head.end(), kTail.begin(), kTail.end());
    return head;
}

// Capacity is tested before the reward is added, not after. 29 action points are below 30, so 5
// more are granted and 34 is kept; at 30 the claim is refused. Likewise 199 artifacts may grow to
// 201, while 200 are refused. Doubling acts on the final amount: 500 gold at level 1 becomes 1000.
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
    // The result is a row of the artifact table, so counts has one slot for each of its four rows.
    for (int i = 0; i < 4000; ++i) ++counts[InvestRule::RollInvestArtifact(t, rng)];
    EXPECT_EQ(counts[2] + counts[3], 0);
    // Weights 10 : 30 among the two that may be drawn.
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.04);
    // Only the grades that may be drawn lose their weight. Grades 5 and 6 keep 1000 each, and the
    // draw must still answer -1 instead of falling back on them.
    for (auto& a : t.artifactTable.dataArray)
        if (a.grade <= 4) a.weight = 0;
    EXPECT_EQ(InvestRule::RollInvestArtifact(t, rng), -1);
}

TEST(InvestRule, AnUnknownRewardTypeGrantsAndStampsNothing) {
    DesignTables t = Tables();
    t.investTable.dataArray[3].rewardtype = "Stone";
    UserData u;
    Fresh(u);
    engine::Rng rng(1);
    InvestRule::Claim claim = InvestRule::ClaimReward(u, t, DesignLimits{}, 3, false, rng, Now());
    // ok() only says that there was no refusal. A caller learns that nothing was granted from the
    // empty changedFields.
    EXPECT_TRUE(claim.ok());
    EXPECT_TRUE(claim.changedFields.empty());
    EXPECT_EQ(u.totalInvestCount, 0);
    EXPECT_EQ(u.investLastTime[3], "");
}

TEST(ShelterRule, TheBetMovesInBaseStepsBetweenOneAndFive) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    EXPECT_EQ(ShelterRule::BaseBet(u, t), 100);
    u.userLevel = 2;
    EXPECT_EQ(ShelterRule::BaseBet(u, t), 200);
    // The first number is the current bet, the second the base step. The bet stops at five times
    // the base, 500 here, and does not drop below the base itself.
    EXPECT_EQ(ShelterRule::BetUp(500, 100), 500);
    EXPECT_EQ(ShelterRule::BetUp(400, 100), 500);
    EXPECT_EQ(ShelterRule::BetDown(100, 100), 100);
    EXPECT_EQ(ShelterRule::BetDown(300, 100), 200);
}

// Draws scripted one value at a time.
ShelterRule::Draw Script(std::deque<int> values, std::vector<int>* totals = nullptr) {
    // The queue is shared, so copies of the returned function keep taking values from the same
    // script instead of each starting over.
    auto q = std::make_shared<std::deque<int>>(std::move(values));
    return [q, totals](int total) {
        if (totals) totals->push_back(total);
        // There is no test for an empty queue: a script must hold a value for every draw, which is
        // three for each RollSymbols call.
        int v = q->front();
        q->pop_front();
        return v;
    };
}

TEST(ShelterRule, SymbolDrawsWalkTheWeightsInTableOrder) {
    DesignTables t = Tables();
    std::vector<int> totals;
    // Weights 30, 35, 35: r below 30 is gold, 30 ... 64 symbol 1, 65 ... 99 symbol 2.
    EXPECT_EQ(ShelterRule::RollSymbols(t.symbolTable, Script({0, 29, 30}, &totals)),
              (ShelterRule::Symbols{0, 0, 1}));
    EXPECT_EQ(ShelterRule::RollSymbols(t.symbolTable, Script({64, 65, 99})), (ShelterRule::Symbols{1, 2, 2}));
    // Only the first script records its totals. Each of the three cards asks for a number below
    // the full sum of 100, so a symbol already dealt can come up again.
    EXPECT_EQ(totals, (std::vector<int>{100, 100, 100}));
    // A table of one gold row always deals three gold cards.
    SymbolTable gold;
    // With a single row, any number drawn lands on it, so the result holds for whatever the
    // generator gives.
    gold.dataArray = {t.symbolTable.dataArray[0]};
    engine::Rng rng(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ShelterRule::RollSymbols(gold, rng), (ShelterRule::Symbols{0, 0, 0}));
    // Weights that sum to 0 draw nothing (the table check refuses such a table).
    for (auto& s : gold.dataArray) s.weight = 0;
    EXPECT_EQ(ShelterRule::RollSymbols(gold, rng), (ShelterRule::Symbols{-1, -1, -1}));
}

// Three dealt cards and a bet with the expected win and emotion. Symbol 0 is the gold card.
struct PayoutCase {
    ShelterRule::Symbols symbols;
    int bet;
    int win;
    const char* emotion;
};
void PrintTo(const PayoutCase& c, std::ostream* os) {
    *os << c.emotion << " on " << c.bet;
}

class ShelterPayout : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(ShelterPayout, GoldCardsSetTheWin) {
    const PayoutCase& c = GetParam();
    ShelterRule::Payout p = ShelterRule::Evaluate(c.symbols, c.bet);
    EXPECT_EQ(p.win, c.win);
    EXPECT_EQ(p.emotion, c.emotion);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShelterPayout,
                         ::testing::Values(PayoutCase{{0, 0, 0}, 300, 1500, "shelter_gold3"},
                                           PayoutCase{{0, 2, 0}, 100, 200, "shelter_gold2"},
                                           PayoutCase{{1, 0, 2}, 100, 80, "shelter_gold1"},
                                           PayoutCase{{2, 2, 0}, 1, 0, "shelter_gold1"},
                                           PayoutCase{{1, 2, 1}, 500, 0, "shelter_trash"}),
                         [](const auto& info) {
                             // The index goes in front because shelter_gold1 occurs twice and
                             // GoogleTest needs unique test names.
                             return std::to_string(info.index) + "_" + info.param.emotion;
                         });

TEST(ShelterRule, AFlipPaysTheBetFirstAndIsRefusedWithoutEnoughGold) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    engine::Rng rng(2);
    // One gold short of the bet: neither the gold nor the spin count may move.
    u.gold = 99;
    ShelterRule::Flip refused = ShelterRule::StartFlip(u, t, 100, rng);
    EXPECT_EQ(refused.refusal, "warning_notenoughgold");
    EXPECT_DOUBLE_EQ(u.gold, 99);
    // Fresh does not set this counter, so the check also relies on a new UserData starting it at
    // 0.
    EXPECT_EQ(u.totalSpinCount, 0);

    u.gold = 100;  // exactly the bet: played
    ShelterRule::Flip flip = ShelterRule::StartFlip(u, t, 100, rng);
    ASSERT_TRUE(flip.ok());
    EXPECT_DOUBLE_EQ(u.gold, 0);
    EXPECT_EQ(u.totalSpinCount, 1);
    // The cards are given here instead of taken from the flip, so the win is known: two gold cards
    // pay 200. Settle only adds the win, since StartFlip has already taken the bet.
    ShelterRule::Payout pay = ShelterRule::Settle(u, {0, 0, 1}, 100);
    EXPECT_DOUBLE_EQ(u.gold, 200);
    // totalSpinCount was raised by StartFlip but is reported here, so the fields listed at
    // settling cover the whole round.
    EXPECT_EQ(pay.changedFields, (std::vector<std::string>{"gold", "totalSpinCount"}));

    // With no weight left no card can be dealt. The flip must be refused before the bet is taken,
    // or the player would pay 100 for nothing.
    for (auto& s : t.symbolTable.dataArray) s.weight = 0;
    u.gold = 1000;
    EXPECT_FALSE(ShelterRule::StartFlip(u, t, 100, rng).ok());
    EXPECT_DOUBLE_EQ(u.gold, 1000);
}

// One achievement type in a given state. step is the last claimed step, -1 for none, and set puts
// the figure under test into the record.
struct RowCase {
    const char* name;
    int type;
    int step;
    std::function<void(UserData&)> set;
    std::string count;  // value/condition, or "" when finished
    float gauge;
    bool claimable;
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class AchievementRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(AchievementRow, ShowsTheNextStepAgainstTheFigure) {
    const RowCase& c = GetParam();
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    u.achievementRewardStep[static_cast<size_t>(c.type)] = c.step;
    c.set(u);
    AchievementRule::Row row = AchievementRule::State(u, t, c.type);
    // A finished ladder has no next condition to compare, so the test only makes sure that a claim
    // is refused and leaves.
    if (c.count.empty()) {
        EXPECT_TRUE(row.finished);
        EXPECT_FALSE(AchievementRule::ClaimReward(u, t, c.type).ok);
        return;
    }
    EXPECT_FALSE(row.finished);
    EXPECT_EQ(std::to_string(row.value) + "/" + std::to_string(row.condition), c.count);
    EXPECT_NEAR(row.gauge, c.gauge, 1e-6);
    EXPECT_EQ(row.claimable, c.claimable);
}

// A counted figure fills the gauge from the previous condition to the next: 200 between 100 and
// 300 gives (200 - 100) / 200 = 0.5, and 90 lies below the band, so the gauge stays at 0. Grades
// are measured from zero instead: 3 of 4 is 0.75, where the band from 2 to 4 would give 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementRow,
    ::testing::Values(
        RowCase{"NewRecordHalfWay", 1, -1, [](UserData& u) { u.totalKillCount = 50; }, "50/100", 0.5f, false},
        RowCase{"WithinTheBand", 1, 0, [](UserData& u) { u.totalKillCount = 200; }, "200/300", 0.5f, false},
        RowCase{"BandStartIsEmpty", 1, 0, [](UserData& u) { u.totalKillCount = 90; }, "90/300", 0.f, false},
        RowCase{"ConditionMet", 1, 0, [](UserData& u) { u.totalKillCount = 300; }, "300/300", 1.f, true},
        RowCase{"SkillGradeIsAbsolute", 8, 0,
                [](UserData& u) {
                    // The highest value in the list is the figure, 3 here; the -1 adds nothing.
                    u.skill_Level = {3, 1, -1};
                },
                "3/4", 0.75f, false},
        RowCase{"ArtifactGradeOfEverObtained", 7, -1,
                [](UserData& u) {
                    // Both 0 and 1 count as obtained, so the best grade comes from row 1, which
                    // has grade 4.
                    u.artifact_BookList = {0, 1, -1, -1};
                },
                "4/4", 1.f, true},
        RowCase{"ArtifactNeverObtainedCountsNot", 7, -1,
                [](UserData& u) {
                    // Only row 0 has been obtained, and its grade is 1; the rows at -1 are passed
                    // over although their grades are higher.
                    u.artifact_BookList = {0, -1, -1, -1};
                },
                "1/4", 0.25f, false},
        RowCase{"LastStepClaimed", 1, 2, [](UserData& u) { u.totalKillCount = 9999; }, "", 0, false},
        RowCase{"EmptyLadderIsFinished", 5, -1, [](UserData& u) { u.totalAdsCount = 9999; }, "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementRule, AFigurePastTwoConditionsIsClaimedOneStepAtATime) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    // Passes the conditions 100 and 300 but not 600, so exactly two claims are due.
    u.totalKillCount = 350;
    AchievementRule::Claim first = AchievementRule::ClaimReward(u, t, 1);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.gems, 10);
    EXPECT_EQ(first.changedFields, (std::vector<std::string>{"gem", "achievementRewardStep"}));
    EXPECT_EQ(u.achievementRewardStep[1], 0);
    // The claim moved the ladder on by one step, and 350 already meets its next condition of 300.
    ASSERT_TRUE(AchievementRule::State(u, t, 1).claimable);
    EXPECT_EQ(AchievementRule::ClaimReward(u, t, 1).gems, 20);
    EXPECT_EQ(u.gem, 30);
    // The next condition (600) is not met: the claim re-tests the figure and changes nothing.
    AchievementRule::Claim early = AchievementRule::ClaimReward(u, t, 1);
    EXPECT_FALSE(early.ok);
    EXPECT_EQ(u.gem, 30);
    // The step stays at 1, the row with condition 300, so the claim for 600 remains open until the
    // figure gets there.
    EXPECT_EQ(u.achievementRewardStep[1], 1);
    // Other types are untouched.
    EXPECT_EQ(u.achievementRewardStep[0], -1);
}

}  // namespace
