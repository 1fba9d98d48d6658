#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <random>

namespace Engine::Core {

// The one seeded generator of a run; the same seed gives the same run.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // min <= n < maxExclusive; min when the range is empty.
    int Range(int min, int maxExclusive);
    // min <= x <= max
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    glm::vec3 InsideUnitSphere();

private:
    std::mt19937_64 engine_;
};

}  // namespace Engine::Core
