/*
 * Sorts durations into logarithmic buckets in Add and reads percentiles back by walking the
 * running total.
 */
#include "engine/Core/TimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace Engine::Core {

void TimeHistogram::Add(double microseconds) {
    // The negated test also catches NaN, which counts as 0.
    if (!(microseconds >= 0.0)) microseconds = 0.0;
    const double octaves = microseconds > 1.0 ? std::log2(microseconds) : 0.0;
    // Rounding up makes 2^(i/16) the bucket's upper edge: 1000 gives 159.5, so bucket 160, whose
    // edge is 1024.
    const int bucket = std::min(kBuckets - 1, static_cast<int>(std::ceil(octaves * kPerOctave)));
    ++buckets_[static_cast<std::size_t>(bucket)];
    ++count_;
    if (microseconds > kSlowMicroseconds) ++slow_;
    max_ = std::max(max_, microseconds);
}

double TimeHistogram::PercentileMicroseconds(double fraction) const {
    if (count_ == 0) return 0.0;
    // Zero-based rank, rounded down: the median of 4 events is rank 1, the second smallest.
    const auto wanted = static_cast<std::uint64_t>(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(count_ - 1));
    std::uint64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<std::size_t>(i)];
        if (seen <= wanted) continue;
        // The bucket's upper edge, never above the worst case seen; the last bucket has none.
        return i == kBuckets - 1 ? max_ : std::min(max_, std::exp2(static_cast<double>(i) / kPerOctave));
    }
    return max_;
}

}  // namespace Engine::Core
