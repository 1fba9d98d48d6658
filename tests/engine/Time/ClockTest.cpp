/*
 * Checks a manually advanced clock whose millisecond count wraps like a signed 32-bit counter, and
 * whose time moves by the steps it is given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/Time/Clock.h"

namespace {

using Engine::Time::VirtualClock;

// 2147483648, one more than the largest signed 32-bit value.
constexpr std::int64_t kWrapMs = std::int64_t{1} << 31;

TEST(ClockTest, VirtualClockWrapsTheSigned32BitCounter) {
    VirtualClock clock(kWrapMs - 2);
    EXPECT_EQ(clock.TickCountMs(), std::numeric_limits<std::int32_t>::max() - 1);
    clock.Advance(0.001);
    EXPECT_EQ(clock.TickCountMs(), std::numeric_limits<std::int32_t>::max());
    const std::int32_t before = clock.TickCountMs();
    clock.Advance(0.001);
    EXPECT_EQ(clock.TickCountMs(), std::numeric_limits<std::int32_t>::min());
    // The difference taken in unsigned arithmetic stays right across the wrap.
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(clock.TickCountMs()) -
                                                   static_cast<std::uint32_t>(before));
    EXPECT_EQ(elapsed, 1);

    // Only the low 32 bits count: 2^32 + 5 reads as 5, and 3 * 2^31 leaves 2^31, which reads as
    // the minimum.
    clock.SetMs(2 * kWrapMs + 5);
    EXPECT_EQ(clock.TickCountMs(), 5);
    clock.SetMs(3 * kWrapMs);
    EXPECT_EQ(clock.TickCountMs(), std::numeric_limits<std::int32_t>::min());
}

TEST(ClockTest, VirtualClockMovesOnlyByFrameSteps) {
    VirtualClock clock;
    EXPECT_EQ(clock.TickCountMs(), 0);
    // A step is 16.67 ms; cutting each to 16 would total 960, so fractions must carry over.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.TickCountMs(), 1000);
    EXPECT_NEAR(clock.Seconds(), 1.0, 1e-4);
}

}  // namespace
