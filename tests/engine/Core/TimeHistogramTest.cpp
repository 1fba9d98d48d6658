#include <gtest/gtest.h>

#include <limits>

#include "engine/Core/TimeHistogram.h"

namespace {

using Engine::Core::TimeHistogram;

TEST(TimeHistogramTest, EmptyAnswersZero) {
    const TimeHistogram times;
    EXPECT_EQ(times.Count(), 0u);
    EXPECT_EQ(times.PercentileMicroseconds(0.5), 0.0);
    EXPECT_EQ(times.MaxMicroseconds(), 0.0);
}

// 1..10000 microseconds once each: the percentiles within a bucket's width, the worst and the
// count over 2 ms exact; nonsense durations count as zero.
TEST(TimeHistogramTest, PercentilesWithinABucketAndExactWorstAndSlowCount) {
    TimeHistogram times;
    for (int us = 1; us <= 10000; ++us) times.Add(us);
    EXPECT_EQ(times.Count(), 10000u);
    EXPECT_EQ(times.MaxMicroseconds(), 10000.0);
    EXPECT_EQ(times.SlowCount(), 8000u);
    for (const double fraction : {0.01, 0.5, 0.9, 0.99}) {
        const double exact = fraction * 10000.0;
        EXPECT_NEAR(times.PercentileMicroseconds(fraction), exact, exact * 0.05) << fraction;
    }
    EXPECT_EQ(times.PercentileMicroseconds(1.0), 10000.0);

    times.Add(-3.0);
    times.Add(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(times.Count(), 10002u);
    EXPECT_EQ(times.PercentileMicroseconds(0.0), 1.0);
    // Beyond the last bucket the worst case still shows.
    times.Add(1e9);
    EXPECT_EQ(times.PercentileMicroseconds(1.0), 1e9);
}

}  // namespace
