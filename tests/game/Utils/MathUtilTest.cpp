/*
 * Pins the exact text that MathUtil produces for money and for durations. Each test walks a table
 * of inputs and expected strings, with most rows placed at the edges where the unit, the rounding
 * or the sign changes. The failing input is printed with the mismatch, as the loop alone would not
 * identify the row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/Utils/MathUtil.h"

namespace Game::Utils {
namespace {

struct CashCase {
    std::int64_t cash;
    const char* text;
};

TEST(MathUtilTest, NiceCashBelowOneTrillion) {
    // Below 1000 the number is written whole; thousands get one decimal, millions and billions
    // two. The sign stays in front and does not affect the choice of group.
    const CashCase cases[] = {
        {0, "0"},
        {999, "999"},
        {-5, "-5"},
        {-42, "-42"},
        {1000, "1.0k"},
        {1500, "1.5k"},
        {-1500, "-1.5k"},
        {12'345, "12.3k"},
        {1'000'000, "1.00m"},
        {12'345'678, "12.35m"},
        {2'500'000'000, "2.50b"},
        // One decimal up to six digits, even when the value reads 1000 of its group.
        {999'999, "1000.0k"},
        // Rounded to seven digits first: 1.05f lies just below 1.05 but reads 1.050000.
        {1050, "1.1k"},
        {1250, "1.3k"},
        {1'005'000, "1.01m"},
        // 999 999 999 is 10^9 in single precision.
        {999'999'999, "1.00b"},
        {-999'999, "-1000.0k"},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtil::NiceCash(c.cash), c.text) << c.cash;
}

TEST(MathUtilTest, NiceCashFromOneTrillionOn) {
    // The last row's magnitude is 2^63, one more than the type can hold as a positive number, so
    // it cannot simply be negated as an integer.
    const CashCase cases[] = {
        // Just below 10^12 in whole numbers, but 10^12 in single precision.
        {999'999'999'999, "1.00t"},
        {1'000'000'000'000, "1.00t"},
        {-2'500'000'000'000, "-2.50t"},
        {1'500'000'000'000'000, "1.50q"},
        {1'000'000'000'000'000'000, "1.00Q"},
        {std::numeric_limits<std::int64_t>::max(), "9.22Q"},
        {std::numeric_limits<std::int64_t>::min(), "-9.22Q"},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtil::NiceCash(c.cash), c.text) << c.cash;
}

TEST(MathUtilTest, TimeToHMS) {
    // Parts that are zero are left out, and the hour and minute parts bring their own trailing
    // space, hence "1hr ". Whole days are dropped: 90 000 s is 25 hours and reads as 1.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {3725.0f, "1hr 2min 5sec"},
        {125.0f, "2min 5sec"},
        {3600.0f, "1hr "},
        {60.0f, "1min "},
        {0.0f, "0sec"},
        {59.4f, "59sec"},
        {90'000.0f, "1hr "},
        {3661.0f, "1hr 1min 1sec"},
        {59.9996f, "1min "},
        {3605.0f, "1hr 5sec"},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtil::TimeToHMS(c.seconds), c.text) << c.seconds;

    // Neither value can be split into hours, minutes and seconds, so both are refused with an
    // exception.
    EXPECT_THROW(MathUtil::TimeToHMS(std::nanf("")), std::out_of_range);
    EXPECT_THROW(MathUtil::TimeToHMS(std::numeric_limits<float>::infinity()), std::out_of_range);
}

}  // namespace
}  // namespace Game::Utils
