/*
 * Pins down the random generator: equal seeds repeat, one seed's values are fixed, and each kind
 * of draw stays in its range. Range checks use thousands of draws from a fixed seed, so a result
 * is the same on every run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Core/Random.h"

namespace {

using Engine::Core::Random;

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> va, vb, vc;
    for (int i = 0; i < 50; ++i) {
        va.push_back(a.Range(0, 1000));
        vb.push_back(b.Range(0, 1000));
        vc.push_back(c.Range(0, 1000));
        // The float draws sit between the integer ones, so a and b stay in step only if both kinds
        // of draw repeat.
        EXPECT_EQ(a.Range(-2.0f, 3.0f), b.Range(-2.0f, 3.0f));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    // Seeding again restarts both generators from the same point, whatever they drew before.
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
}

// The values of a seed are part of repeatable headless runs: a change here changes every
// recorded run, so it must be deliberate.
TEST(RandomTest, SequenceOfASeedIsFixed) {
    Random random(2024);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(random.Range(0, 100));
    EXPECT_EQ(values, (std::vector<int>{74, 69, 81, 14, 12, 77, 16, 5}));
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndEmptyGivesMin) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        seen.insert(n);
    }
    // From -3 up to but not including 4 there are seven integers, and every one must have turned
    // up.
    EXPECT_EQ(seen.size(), 7u);
    // An empty range (5, 5) and a reversed one (5, 2) both give the minimum.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(9, 10), 9);
    // The full int span must neither overflow nor leave the range.
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 4294967295, which does not fit in an int.
        const int n = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(n, INT_MAX);
    }
}

TEST(RandomTest, FloatRangeIsClosedAndSphereIsInside) {
    Random random(11);
    // The starting values lie outside the range on the far sides, so the first draw replaces both.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float x = random.Range(0.25f, 0.75f);
        ASSERT_GE(x, 0.25f);
        ASSERT_LE(x, 0.75f);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const glm::vec3 p = random.InsideUnitSphere();
        // The squared length is compared with 1, which gives the same answer as the length without
        // a square root.
        ASSERT_LE(glm::dot(p, p), 1.0f);
    }
    EXPECT_LT(lo, 0.26f);
    EXPECT_GT(hi, 0.74f);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
