/*
 * Converts between a system clock time and a decimal number that packs a tick count with a two-bit
 * kind. Write and Read share the epoch offset and the masks, so a change to either must suit both.
 */
#include "game/Utils/DateText.h"

#include <charconv>
#include <cstdint>

namespace Game::Utils {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 100-ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = ~kKindMask;

}  // namespace

std::string DateText::Write(Instant instant) {
    const std::int64_t ticks =
        std::chrono::duration_cast<Ticks>(instant.time_since_epoch()).count() + kTicksAtUnixEpoch;
    // The Unix epoch has 621355968000000000 ticks; with the top bit set it is written as
    // -8602016068854775808.
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKind;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<DateText::Instant> DateText::Read(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, empty text and numbers beyond 64 bits all give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(value);
    // The kind bits are dropped unchecked, so all four kinds read as the same instant.
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask) - kTicksAtUnixEpoch;
    return Instant(std::chrono::duration_cast<Instant::duration>(Ticks(ticks)));
}

}  // namespace Game::Utils
