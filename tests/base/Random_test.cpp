/*
 * Checks that the random generator gives one fixed sequence per seed and keeps to its ranges.
 * Known outputs pin the sequence, and a saved state replays it. Two chosen states force the lowest
 * and the highest raw output, so the ends of a range are reached for certain instead of by luck.
 * Float ranges include both ends; int ranges leave out the upper one.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <stdexcept>

namespace base {
namespace {

// States whose next raw output is 0 and 0xFFFFFFFF, to reach the exact ends of the ranges.
constexpr Random::State LowestNext{1, 0, 0, 0};
constexpr Random::State HighestNext{1, 0x831c71c7, 0, 0};

TEST(RandomTest, SameSeedSameSequenceEverywhere) {
    Random random(12345);
    // Fixed outputs: these must not change with compiler or platform.
    EXPECT_EQ(random.NextUInt(), 0x89f4befdu);
    EXPECT_EQ(random.NextUInt(), 0x94e95a78u);
    EXPECT_EQ(random.NextUInt(), 0x7a8293bcu);
    EXPECT_EQ(random.NextUInt(), 0xf0f3ccf8u);

    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    const Random::State saved = a.GetState();
    const float next = a.Value();
    b.SetState(saved);
    EXPECT_EQ(b.Value(), next);
    EXPECT_NE(Random(1).NextUInt(), Random(2).NextUInt());
    EXPECT_THROW(a.SetState({}), std::invalid_argument);

    // Both calls must reach the same shared generator, or the seed would be lost before the draw.
    Random::Default().Seed(99);
    Random expected(99);
    EXPECT_EQ(Random::Default().Value(), expected.Value());
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
    Random random;
    random.SetState(LowestNext);
    EXPECT_EQ(random.Value(), 0.0f);
    // Set again before each check, because a draw moves the state on.
    random.SetState(HighestNext);
    EXPECT_EQ(random.Value(), 1.0f);
    random.SetState(LowestNext);
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.1f);
    random.SetState(HighestNext);
    EXPECT_EQ(random.Range(0.1f, 0.7f), 0.7f);
    random.SetState(HighestNext);
    // Bounds in reverse order are allowed for floats: the highest output still gives the second
    // argument, here the smaller one.
    EXPECT_EQ(random.Range(5.0f, -5.0f), -5.0f);

    for (int i = 0; i < 2000; ++i) {
        const float v = random.Range(-3.0f, 2.0f);
        ASSERT_GE(v, -3.0f);
        ASSERT_LE(v, 2.0f);
        const float w = random.Range(1e-3f, 1e-3f);
        ASSERT_EQ(w, 1e-3f);
    }
}

TEST(RandomTest, IntRangesExcludeTheUpperEnd) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int v = random.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    random.SetState(HighestNext);
    EXPECT_EQ(random.Range(0, 10), 9);
    EXPECT_EQ(random.Range(4, 5), 4);
    // An empty or reversed int range gives its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 3), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, too large for an int, so computing it in int
        // would overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomTest, InsideUnitCircleStaysInside) {
    Random random(11);
    // Both start at 0, so the checks at the end need points near each side. The fixed seed makes
    // the outcome the same on each run.
    float maxX = 0, minX = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
    }
    EXPECT_GT(maxX, 0.9f);  // spread over the whole disc, not a corner of it
    EXPECT_LT(minX, -0.9f);
}

}  // namespace
}  // namespace base
