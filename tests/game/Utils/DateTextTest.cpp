/*
 * Checks that an instant written as tick text reads back unchanged, and that text which is no
 * whole number in range is refused.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "game/Utils/DateText.h"

namespace Game::Utils {
namespace {

using namespace std::chrono;

TEST(DateTextTest, WritesTheMarkedTickCountAndReadsItBack) {
    // 2000-01-01 00:00 UTC is 630822816000000000 ticks of 100 ns; the local-time mark makes it negative.
    const sys_seconds instant = sys_days(year(2000) / January / 1);
    // 630822816000000000 - 2^63 gives this number.
    EXPECT_EQ(DateText::Write(instant), "-8592549220854775808");
    EXPECT_EQ(DateText::Read("-8592549220854775808"), system_clock::time_point(instant));
    // A microsecond is ten ticks, so the round trip loses nothing.
    const auto now = time_point_cast<microseconds>(system_clock::now());
    EXPECT_EQ(DateText::Read(DateText::Write(now)), system_clock::time_point(now));
    for (const char* bad : {"", "soon", "12x", "99999999999999999999"}) EXPECT_FALSE(DateText::Read(bad)) << bad;
}

}  // namespace
}  // namespace Game::Utils
