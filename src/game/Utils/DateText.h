#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Utils {

// The shop's stored dates: the decimal form of a signed 64-bit number whose top bit marks a local
// time and whose low 62 bits count 100-nanosecond ticks since 0001-01-01 00:00 UTC for the UTC
// instant. It reads as a negative number.
class DateText {
public:
    using Instant = std::chrono::system_clock::time_point;

    static std::string Write(Instant instant);
    // None for text that is not such a number.
    static std::optional<Instant> Read(std::string_view text);
};

}  // namespace Game::Utils
