#pragma once

#include <glm/glm.hpp>

namespace Game::Level::Units {

class UnitView;

// Whether a walking character has reached its spot, for walks that are not a guest's own states
// (the hired staff).
class UnitArrival {
public:
    // Characters count as arrived this close to their target.
    static constexpr float ReachDistance = 0.05f;

    // True within ReachDistance of `endPosition` (straight line). Otherwise an agent that has come
    // to a stop just short of the spot (pushed by the crowd) is stepped onto it over the floor, so
    // that it does not wait there for good.
    static bool Reached(UnitView& view, const glm::vec3& endPosition);

private:
    static constexpr float _stalledSpeed = 0.05f;
    static constexpr float _stalledGap = 0.5f;
};

}  // namespace Game::Level::Units
