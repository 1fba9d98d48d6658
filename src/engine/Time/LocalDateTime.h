#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Time {

// A date and time of day on the local wall clock, to the second. Differences between two of them
// are wall-clock differences, so a day is always 24 hours, whatever the time zone did in between.
class LocalDateTime {
public:
    using Instant = std::chrono::system_clock::time_point;

    LocalDateTime() = default;
    static LocalDateTime Of(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                            int second = 0);

    // The local wall-clock reading of an instant, in the system's time zone.
    static LocalDateTime FromInstant(Instant instant);
    // The instant this local reading names; a reading the clocks skipped reads as the hour after.
    Instant ToInstant() const;

    // "2027-01-05T09:00:00": the form the game writes and reads back.
    std::string ToText() const;
    // Reads "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the
    // T); none for anything else, including a day the month does not have.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    std::chrono::local_seconds Value() const { return value_; }
    std::chrono::seconds operator-(const LocalDateTime& other) const { return value_ - other.value_; }
    LocalDateTime operator+(std::chrono::seconds offset) const { return LocalDateTime(value_ + offset); }
    LocalDateTime operator-(std::chrono::seconds offset) const { return LocalDateTime(value_ - offset); }
    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit LocalDateTime(std::chrono::local_seconds value) : value_(value) {}

    std::chrono::local_seconds value_{};
};

}  // namespace Engine::Time
