/*
 * Converts wall-clock readings between calendar fields, system instants and text. The stored value
 * is a count of seconds on the local calendar with no zone attached, so only FromInstant and
 * ToInstant consult the system's time zone. FromInstant and Parse both build their result through
 * Of, which does not check its fields; Parse therefore checks them first.
 */
#include "engine/Time/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace Engine::Time {
namespace {

using namespace std::chrono;

// Reads exactly `count` decimal digits at `at`.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t count, int& out) {
    // The whole range is checked up front, so the loop cannot index past the text.
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        // Digits shift in from the left: "2027" gives 2, 20, 202, 2027.
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::Of(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const local_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return LocalDateTime(date + hours{hour} + minutes{minute} + seconds{second});
}

LocalDateTime LocalDateTime::FromInstant(Instant instant) {
    const std::time_t t = system_clock::to_time_t(time_point_cast<seconds>(instant));
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, so January 2027 arrives as 127 and 0.
    return Of(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
              static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec);
}

LocalDateTime::Instant LocalDateTime::ToInstant() const {
    // floor rounds down before 1970 too, keeping the time of day from 0 to under 24 hours: one
    // second before the epoch is day -1 at 23:59:59.
    const local_days date = floor<days>(value_);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> time{value_ - date};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(time.hours().count());
    local.tm_min = static_cast<int>(time.minutes().count());
    local.tm_sec = static_cast<int>(time.seconds().count());
    // -1 leaves it to mktime to find out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

std::string LocalDateTime::ToText() const {
    const local_days date = floor<days>(value_);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> time{value_ - date};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test comes before text[4] and text[7] are read; the order of these conditions
    // matters.
    if (!ReadNumber(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !ReadNumber(text, 5, 2, mo) ||
        text[7] != '-' || !ReadNumber(text, 8, 2, d))
        return std::nullopt;
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || !ReadNumber(text, 11, 2, h) || text.size() < 16 ||
            text[13] != ':' || !ReadNumber(text, 14, 2, mi))
            return std::nullopt;
        // Past 16 characters only the full 19 will do, so a half-written seconds part is refused.
        if (text.size() > 16 && (text.size() != 19 || text[16] != ':' || !ReadNumber(text, 17, 2, s)))
            return std::nullopt;
    }
    const year_month_day date{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(mo)} /
                              std::chrono::day{static_cast<unsigned>(d)}};
    // ReadNumber admits no sign, so only upper limits are needed for the time. A leap second, 60,
    // is refused.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return Of(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s);
}

}  // namespace Engine::Time
