/*
 * Checks the seeded generator and the global one built on the same idea: equal seeds repeat a
 * stream, and draws stay within their bounds and follow their weights. The statistical checks use
 * fixed seeds, so their outcome is the same on every run, and their tolerances are several
 * standard deviations wide.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/util/Random.h"

using namespace engine;

TEST(Random, SameSeedSameStreamOtherSeedOther) {
    Rng a(42), b(42), c(43);
    std::vector<uint64_t> va, vb, vc;
    for (int i = 0; i < 16; ++i) {
        va.push_back(a.NextU64());
        vb.push_back(b.NextU64());
        vc.push_back(c.NextU64());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    a.Seed(42);
    EXPECT_EQ(a.NextU64(), va[0]);
}

TEST(Random, IntRangeExcludesUpperAndReachesEveryValue) {
    Rng r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    // The widest span does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, more than a signed 32-bit int can hold.
        int v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Rng r(7);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        // The float overload may return its upper bound, unlike the int one.
        ASSERT_LE(v, 2.5f);
        float u = r.Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_EQ(r.Range(3.f, 3.f), 3.f);
}

TEST(Random, PointsInsideTheUnitBallAndCircle) {
    Rng r(9);
    // Each coordinate of the mean of 4000 uniform points has a standard deviation near 0.007, so a
    // length of 0.05 signals a real bias.
    Vec3 sum{};
    for (int i = 0; i < 4000; ++i) {
        Vec3 p = r.InsideUnitSphere();
        ASSERT_LE(p.SqrLength(), 1.f);
        sum += p;
        ASSERT_LE(r.InsideUnitCircle().SqrLength(), 1.f);
    }
    // Uniform in the ball: the mean sits near the centre.
    EXPECT_LT((sum / 4000.f).Length(), 0.05f);
}

TEST(Random, WeightedWalkTable) {
    struct Case {
        std::vector<int> weights;
        int r;
        int expected;
    };
    // Each weight owns a run of r: 10, 20, 30 own 0-9, 10-29 and 30-59, so 60 lies past the total
    // and gives -1. Zero and negative weights own nothing.
    const Case cases[] = {
        {{10, 20, 30}, 0, 0},  {{10, 20, 30}, 9, 0},   {{10, 20, 30}, 10, 1}, {{10, 20, 30}, 29, 1},
        {{10, 20, 30}, 30, 2}, {{10, 20, 30}, 59, 2},  {{0, 5, 0, 5}, 0, 1},  {{0, 5, 0, 5}, 5, 3},
        {{-3, 4}, 0, 1},       {{10, 20, 30}, 60, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Rng::WeightedIndexWith(c.weights, c.r), c.expected) << "r=" << c.r;
}

TEST(Random, WeightedDrawSkipsZeroAndNegativeAndFollowsWeights) {
    Rng r(3);
    EXPECT_EQ(r.WeightedIndex({}), -1);
    EXPECT_EQ(r.WeightedIndex({0, 0}), -1);
    EXPECT_EQ(r.WeightedIndex({-5, 0}), -1);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 6000; ++i) {
        int k = r.WeightedIndex({1, 0, 2});
        ASSERT_TRUE(k == 0 || k == 2);
        ++counts[k];
    }
    // Weights 1 and 2 give the last index two thirds of the draws.
    EXPECT_NEAR(counts[2] / 6000.0, 2.0 / 3, 0.03);
}

TEST(Random, GlobalGeneratorIsSeedable) {
    Random::Seed(11);
    int a = Random::Range(0, 1000000);
    float b = Random::Value();
    // Both draws advance one shared state, so they must be repeated in the same order.
    Random::Seed(11);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

// Without a seed the global generator starts from the system's random source: a fresh process (the
// threadsafe style re-runs the test binary for the child) must not draw the fixed seed's stream.
TEST(RandomDeathTest, TheGlobalGeneratorStartsUnforeseeable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 when the two first draws differ.
    EXPECT_EXIT(
        {
            Rng fixed;
            std::exit(Random::Global().NextU64() == fixed.NextU64() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_NE(Random::SystemSeed(), Random::SystemSeed());
}
