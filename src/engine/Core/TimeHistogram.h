#pragma once

#include <array>
#include <cstdint>

namespace Engine::Core {

// Durations of many events (frames, commits) in a fixed amount of memory, so that a run of any
// length can report its median, tail and worst case. Percentiles are exact to a bucket's width
// (about 4 %); the worst case and the count over the slow mark are exact.
class TimeHistogram {
public:
    // A frame's own budget for one part of its work: more than this shows as a hitch.
    static constexpr double kSlowMicroseconds = 2000.0;

    void Add(double microseconds);

    std::uint64_t Count() const { return count_; }
    std::uint64_t SlowCount() const { return slow_; }
    double MaxMicroseconds() const { return max_; }
    // fraction in [0, 1]; 0 with no events.
    double PercentileMicroseconds(double fraction) const;

private:
    // Bucket i holds durations below 2^(i / kPerOctave) microseconds; the last takes the rest.
    static constexpr int kPerOctave = 16;
    static constexpr int kBuckets = 24 * kPerOctave;
    std::array<std::uint64_t, kBuckets> buckets_{};
    std::uint64_t count_ = 0;
    std::uint64_t slow_ = 0;
    double max_ = 0.0;
};

}  // namespace Engine::Core
