#include "engine/Core/Random.h"

#include <algorithm>

namespace Engine::Core {

// Every value is derived from the raw 64-bit output here (the standard distributions differ
// between standard libraries), so a seed gives the same run everywhere.

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(min));
    // Drop the few lowest raw values that would make the remainder uneven: 2^64 mod span of them.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t raw;
    do {
        raw = engine_();
    } while (raw < threshold);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(raw % span));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps reach both ends.
    constexpr double kSteps = static_cast<double>((1u << 24) - 1u);
    const double unit = static_cast<double>(engine_() >> 40) / kSteps;
    const double value =
        static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
    const auto result = static_cast<float>(value);
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Engine::Core
