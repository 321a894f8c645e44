// The shelter's rule: the bet's steps, the symbol draws and the payouts.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <ostream>
#include <vector>

#include "core/UserData.h"
#include "engine/util/Random.h"
#include "rules/ShelterRule.h"
#include "tests/game/rules/CampRulesFixture.h"

using namespace camprules;

namespace {

TEST(ShelterRule, TheBetMovesInBaseStepsBetweenOneAndFive) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    EXPECT_EQ(ShelterRule::BaseBet(u, t), 100);
    // The base bet follows the user level, so a level gained changes the size of a step and both
    // limits.
    u.userLevel = 2;
    EXPECT_EQ(ShelterRule::BaseBet(u, t), 200);
    // The upper limit is five times the base: 500 stays at 500, while 400 takes one more step to
    // reach it.
    EXPECT_EQ(ShelterRule::BetUp(500, 100), 500);
    EXPECT_EQ(ShelterRule::BetUp(400, 100), 500);
    // The lower limit is one base bet, so the bet cannot be stepped down to 0.
    EXPECT_EQ(ShelterRule::BetDown(100, 100), 100);
    EXPECT_EQ(ShelterRule::BetDown(300, 100), 200);
}

// Draws scripted one value at a time.
ShelterRule::Draw Script(std::deque<int> values, std::vector<int>* totals = nullptr) {
    // The queue is held by a shared pointer so that copies of the returned callable go on with the
    // same script instead of each starting over.
    auto q = std::make_shared<std::deque<int>>(std::move(values));
    return [q, totals](int total) {
        if (totals) totals->push_back(total);
        // The script needs a value for each draw made, since front on an empty deque is undefined.
        // A totals pointer must outlive the callable for the same reason of access.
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
    // 64 is the last value of symbol 1 (30 + 35 - 1) and 65 the first of symbol 2. An off-by-one
    // in the comparison would move one of them.
    EXPECT_EQ(ShelterRule::RollSymbols(t.symbolTable, Script({64, 65, 99})), (ShelterRule::Symbols{1, 2, 2}));
    // All three draws are made over the full sum of 30 + 35 + 35, so a symbol already dealt can
    // come again.
    EXPECT_EQ(totals, (std::vector<int>{100, 100, 100}));
    // A table of one gold row always deals three gold cards.
    SymbolTable gold;
    gold.dataArray = {t.symbolTable.dataArray[0]};
    engine::Rng rng(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ShelterRule::RollSymbols(gold, rng), (ShelterRule::Symbols{0, 0, 0}));
    // Weights that sum to 0 draw nothing (the table check refuses such a table).
    for (auto& s : gold.dataArray) s.weight = 0;
    // The result for no draw is -1 in all places, which cannot be mistaken for gold, symbol 0.
    EXPECT_EQ(ShelterRule::RollSymbols(gold, rng), (ShelterRule::Symbols{-1, -1, -1}));
}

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

// The win depends on how many gold cards (symbol 0) there are, not where they lie: three pay five
// times the bet, two pay twice, one pays 0.8 of it and none pays nothing.
TEST_P(ShelterPayout, GoldCardsSetTheWin) {
    const PayoutCase& c = GetParam();
    ShelterRule::Payout p = ShelterRule::Evaluate(c.symbols, c.bet);
    EXPECT_EQ(p.win, c.win);
    EXPECT_EQ(p.emotion, c.emotion);
}

// A bet of 1 with one gold card would win 0.8, which is cut to 0 while the emotion stays that of
// one gold card.
INSTANTIATE_TEST_SUITE_P(Cases, ShelterPayout,
                         ::testing::Values(PayoutCase{{0, 0, 0}, 300, 1500, "shelter_gold3"},
                                           PayoutCase{{0, 2, 0}, 100, 200, "shelter_gold2"},
                                           PayoutCase{{1, 0, 2}, 100, 80, "shelter_gold1"},
                                           PayoutCase{{2, 2, 0}, 1, 0, "shelter_gold1"},
                                           PayoutCase{{1, 2, 1}, 500, 0, "shelter_trash"}),
                         [](const auto& info) {
                             // The index goes in front because shelter_gold1 occurs twice, and
                             // GoogleTest needs unique names.
                             return std::to_string(info.index) + "_" + info.param.emotion;
                         });

TEST(ShelterRule, AFlipPaysTheBetFirstAndIsRefusedWithoutEnoughGold) {
    DesignTables t = Tables();
    UserData u;
    Fresh(u);
    engine::Rng rng(2);
    u.gold = 99;
    ShelterRule::Flip refused = ShelterRule::StartFlip(u, t, 100, rng);
    EXPECT_EQ(refused.refusal, "warning_notenoughgold");
    EXPECT_DOUBLE_EQ(u.gold, 99);
    EXPECT_EQ(u.totalSpinCount, 0);

    u.gold = 100;  // exactly the bet: played
    ShelterRule::Flip flip = ShelterRule::StartFlip(u, t, 100, rng);
    ASSERT_TRUE(flip.ok());
    EXPECT_DOUBLE_EQ(u.gold, 0);
    EXPECT_EQ(u.totalSpinCount, 1);
    // The symbols are written out here, so the payout does not depend on what the flip drew: two
    // gold cards on 100 pay 200.
    ShelterRule::Payout pay = ShelterRule::Settle(u, {0, 0, 1}, 100);
    EXPECT_DOUBLE_EQ(u.gold, 200);
    // The spin count was raised by StartFlip, yet Settle's result names it too, so this one list
    // covers the whole flip.
    EXPECT_EQ(pay.changed.Names(), (std::vector<std::string>{"gold", "totalSpinCount"}));

    for (auto& s : t.symbolTable.dataArray) s.weight = 0;
    u.gold = 1000;
    // There is gold enough here, so the refusal comes from the weights, and it must come before
    // the bet is taken.
    EXPECT_FALSE(ShelterRule::StartFlip(u, t, 100, rng).ok());
    EXPECT_DOUBLE_EQ(u.gold, 1000);
}

}  // namespace
