#include "game/Utils/MathUtil.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Game::Utils {
namespace {

// One suffix per group of three digits; the int64 range ends in group 6.
constexpr std::array<std::string_view, 7> kSuffixes = {"", "k", "m", "b", "t", "q", "Q"};

int DigitCount(std::uint64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// Fixed-point text of a single-precision value, rounded twice: first to 7 significant digits
// from its exact value, then those digits to `decimals` places, half away from zero. This keeps
// 1.05f (stored just below 1.05) reading 1.1.
std::string FixedFromSevenDigits(float value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
    // buffer: d.dddddde[+-]xx
    std::int64_t mantissa = buffer[0] - '0';
    for (int i = 2; i < 8; ++i) mantissa = mantissa * 10 + (buffer[i] - '0');
    const int exponent = std::atoi(buffer + 9);

    // value = mantissa * 10^(exponent - 6); scaled = round(value * 10^decimals)
    const int shift = exponent - 6 + decimals;
    std::int64_t scaled = 0;
    if (shift >= 0) {
        scaled = mantissa;
        for (int i = 0; i < shift; ++i) scaled *= 10;
    } else if (shift >= -7) {
        std::int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        scaled = mantissa / divisor;
        if ((mantissa % divisor) * 10 / divisor >= 5) ++scaled;
    }

    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) unit *= 10;
    std::string text = std::signbit(value) && scaled != 0 ? "-" : "";
    text += std::to_string(scaled / unit);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text += '.';
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

}  // namespace

std::string MathUtil::NiceCash(std::int64_t cash) {
    if (cash == 0) return "0";
    // Unsigned so that the magnitude of INT64_MIN fits.
    const std::uint64_t magnitude =
        cash < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cash) : static_cast<std::uint64_t>(cash);
    const int digits = DigitCount(magnitude);
    const int group = static_cast<int>(std::log10(static_cast<float>(magnitude)) / 3.0f);
    const float divisor = static_cast<float>(std::pow(10.0, 3 * group));
    const float value = static_cast<float>(cash) / divisor;

    std::string text;
    if (digits <= 3) {
        text = std::to_string(cash);
    } else {
        text = FixedFromSevenDigits(value, digits <= 6 ? 1 : 2);
    }
    return text += kSuffixes[static_cast<std::size_t>(group)];
}

std::string MathUtil::TimeToHMS(float seconds) {
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    // Beyond this a count of milliseconds no longer fits a 64-bit duration.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) >= 9.2e18) {
        throw std::out_of_range("TimeToHMS: seconds out of range");
    }
    const auto total = static_cast<std::int64_t>(milliseconds);
    const std::int64_t hours = total / 3'600'000 % 24;
    const std::int64_t minutes = total / 60'000 % 60;
    const std::int64_t secs = total / 1000 % 60;

    std::string text;
    if (hours != 0) text += std::to_string(hours) + "hr ";
    if (minutes != 0) text += std::to_string(minutes) + "min ";
    if (secs != 0 || text.empty()) text += std::to_string(secs) + "sec";
    return text;
}

}  // namespace Game::Utils
