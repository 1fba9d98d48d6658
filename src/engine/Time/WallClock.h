#pragma once

#include <chrono>
#include <optional>

#include "engine/Time/LocalDateTime.h"

namespace Engine::Time {

// The program's one notion of now, for dates that outlive a run (login days, cool-downs). It either
// follows the system's clock, or starts at a given instant and moves only with the run's frame
// time, so that a headless run sees the dates that the same time of real play would.
class WallClock {
public:
    using Instant = std::chrono::system_clock::time_point;

    // Follows the system's clock.
    WallClock() = default;
    // Starts at `start` and moves only by Advance.
    explicit WallClock(Instant start) : start_(start) {}

    Instant Now() const;
    LocalDateTime LocalNow() const { return LocalDateTime::FromInstant(Now()); }
    bool FollowsSystem() const { return !start_.has_value(); }

    // The run's clock moved on by `elapsed`; ignored while following the system's clock.
    void Advance(std::chrono::milliseconds elapsed) {
        if (start_) elapsed_ += elapsed;
    }

private:
    std::optional<Instant> start_;
    std::chrono::milliseconds elapsed_{0};
};

}  // namespace Engine::Time
