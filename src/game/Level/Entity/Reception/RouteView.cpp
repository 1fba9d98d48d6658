/*
 * Takes the route object's direct children as the points of a queue. Awake stores them once, so
 * children added later show up in FindPoints but not in Points.
 */
#include "game/Level/Entity/Reception/RouteView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Entity::Reception {

void RouteView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<RouteView>("RouteView");
}

void RouteView::Awake() {
    _points = FindPoints();
}

std::vector<Engine::Scene::GameObject*> RouteView::FindPoints() const {
    std::vector<Engine::Scene::GameObject*> points;
    for (const auto& child : Owner().Children()) points.push_back(child.get());
    return points;
}

}  // namespace Game::Level::Entity::Reception
