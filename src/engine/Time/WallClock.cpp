/*
 * Answers now as the start instant plus gathered time, or from the system's clock.
 */
#include "engine/Time/WallClock.h"

namespace Engine::Time {

WallClock::Instant WallClock::Now() const {
    if (!start_) return std::chrono::system_clock::now();
    return *start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed_);
}

}  // namespace Engine::Time
