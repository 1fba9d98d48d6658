/*
 * Checks date-time text and arithmetic, and a wall clock that either starts at a given instant or
 * follows the system clock. A started clock stands still until it is advanced, which the headless
 * runtime does by a fixed step as its frames run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Runtime.h"
#include "engine/Time/LocalDateTime.h"
#include "engine/Time/WallClock.h"

namespace {

using Engine::Time::LocalDateTime;
using Engine::Time::WallClock;
using namespace std::chrono_literals;

TEST(LocalDateTimeTest, TextReadsBackAndBadTextIsRefused) {
    const LocalDateTime when = LocalDateTime::Of(2027, 1, 5, 9, 0, 7);
    EXPECT_EQ(when.ToText(), "2027-01-05T09:00:07");
    EXPECT_EQ(LocalDateTime::Parse(when.ToText()), when);
    // Seconds may be left out, a space may replace the T, and a date alone means midnight.
    EXPECT_EQ(LocalDateTime::Parse("2027-01-05T09:00"), LocalDateTime::Of(2027, 1, 5, 9, 0));
    EXPECT_EQ(LocalDateTime::Parse("2028-02-29 23:59:59"), LocalDateTime::Of(2028, 2, 29, 23, 59, 59));
    EXPECT_EQ(LocalDateTime::Parse("2027-01-05"), LocalDateTime::Of(2027, 1, 5));
    // Besides malformed text this covers well-formed but impossible values: 2027 is no leap year,
    // and hour 24 is out of range.
    for (const std::string bad : {"", "garbage", "2027-02-29T10:00", "2027-13-01", "2027-01-05T24:00",
                                  "2027-01-05T09:60", "2027-01-05T09", "2027-01-05T09:00:00Z", "27-01-05",
                                  "2027-01-05T09:00:5", "0000-01-01", "-2027-01-05"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST(LocalDateTimeTest, DifferencesAreWallClockSecondsAndInstantsRoundTrip) {
    const LocalDateTime a = LocalDateTime::Of(2026, 12, 31, 22, 0);
    const LocalDateTime b = LocalDateTime::Of(2027, 1, 2, 4, 0);
    // Two hours left of the 31st, 24 of the 1st and 4 of the 2nd, across the year's end.
    EXPECT_EQ(b - a, 30h);
    EXPECT_EQ(a - b, -30h);
    EXPECT_EQ(a + 30h, b);
    EXPECT_EQ(LocalDateTime::FromInstant(a.ToInstant()), a);
}

TEST(WallClockTest, StartedClockMovesOnlyWithTheRunAndTheSystemClockDoesNot) {
    const auto start = LocalDateTime::Of(2027, 1, 5, 9, 0).ToInstant();
    WallClock started(start);
    EXPECT_EQ(started.Now(), start);
    started.Advance(90s);
    EXPECT_EQ(started.LocalNow(), LocalDateTime::Of(2027, 1, 5, 9, 1, 30));

    WallClock system;
    system.Advance(24h);
    // Had Advance counted, the difference would be about 24 hours; the minute only allows for time
    // between the two readings.
    EXPECT_LT(system.Now() - std::chrono::system_clock::now(), 1min);
}

TEST(WallClockTest, HeadlessRuntimeAdvancesItsWallClockWithTheVirtualFrames) {
    Engine::Runtime::Options options;
    options.now = LocalDateTime::Of(2027, 1, 5, 9, 0).ToInstant();
    options.frameSeconds = 0.5;
    Engine::Runtime runtime(options);
    for (int i = 0; i < 7; ++i) runtime.RunFrame();  // the first frame does not advance
    // Seven frames give six advances of 0.5 s, hence 3 seconds.
    EXPECT_EQ(runtime.GetWallClock().LocalNow(), LocalDateTime::Of(2027, 1, 5, 9, 0, 3));
}

}  // namespace
