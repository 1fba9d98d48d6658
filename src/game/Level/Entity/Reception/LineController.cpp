/*
 * Keeps a queue as a fixed list of places, each paired with the character holding it. The places
 * are read once from the route; after that only the characters move between entries. Neither
 * places nor characters are owned here.
 */
#include "game/Level/Entity/Reception/LineController.h"

#include <memory>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Reception/RouteView.h"
#include "game/Level/Units/States/UnitWalkState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Entity::Reception {

LineController::LineController(const RouteView& route) {
    // A route read before it woke has no points yet; its children are the same places.
    const std::vector<Engine::Scene::GameObject*> points =
        route.Points().empty() ? route.FindPoints() : route.Points();
    _placeUnitMap.reserve(points.size());
    for (Engine::Scene::GameObject* point : points)
        _placeUnitMap.emplace_back(&point->GetTransform(), nullptr);
}

// Only looks, without claiming: until SetUnit fills the place, a second call returns the same one.
Engine::Scene::Transform* LineController::GetAvailablePlace() const {
    for (const auto& [place, unit] : _placeUnitMap)
        if (unit == nullptr) return place;
    return nullptr;
}

Units::UnitController* LineController::GetFirstCustomer() const {
    return _placeUnitMap.empty() ? nullptr : _placeUnitMap.front().second;
}

void LineController::SetUnit(Engine::Scene::Transform* place, Units::UnitController* unit) {
    for (auto& entry : _placeUnitMap) {
        if (entry.first != place) continue;
        entry.second = unit;
        return;
    }
    throw std::invalid_argument("the place is not in this queue");
}

void LineController::RearrangeCustomersLine() {
    // Runs one step past the last index so the tail gets emptied: with three places A, B, C
    // becomes B, C, none, the final step (i = 3) finding no successor. Gaps move up as well: A,
    // none, C becomes none, C, none. With no places the loop does not run.
    for (std::size_t i = 1; i <= _placeUnitMap.size(); ++i) {
        Units::UnitController* unit = i < _placeUnitMap.size() ? _placeUnitMap[i].second : nullptr;
        _placeUnitMap[i - 1].second = unit;
        if (unit)
            unit->SwitchToState(
                std::make_unique<Units::States::UnitWalkState>(_placeUnitMap[i - 1].first->Position()));
    }
}

}  // namespace Game::Level::Entity::Reception
