#pragma once

#include <utility>
#include <vector>

namespace Engine::Scene {
class Transform;
}
namespace Game::Level::Units {
class UnitController;
}

namespace Game::Level::Entity::Reception {

class RouteView;

// A queue: its places in the route's order, each held by one character or none. Place 0 is the
// head. The order never changes.
class LineController {
public:
    using Place = std::pair<Engine::Scene::Transform*, Units::UnitController*>;

    explicit LineController(const RouteView& route);

    const std::vector<Place>& PlaceUnitMap() const { return _placeUnitMap; }

    // The first free place, in order; none when every place is held.
    Engine::Scene::Transform* GetAvailablePlace() const;
    // The character at the head; none when place 0 is free (or there are no places).
    Units::UnitController* GetFirstCustomer() const;
    // Gives the place to the character (none frees it); a place of another queue throws.
    void SetUnit(Engine::Scene::Transform* place, Units::UnitController* unit);
    // Moves everyone up one place; the head's place goes to the next one and the last place is
    // freed. Every character that moved walks to its new place.
    void RearrangeCustomersLine();

private:
    std::vector<Place> _placeUnitMap;
};

}  // namespace Game::Level::Entity::Reception
