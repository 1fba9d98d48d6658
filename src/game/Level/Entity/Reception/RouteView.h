#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Level::Entity::Reception {

// The places of a queue: the route object's children, in order; place 0 is the head.
class RouteView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    const std::vector<Engine::Scene::GameObject*>& Points() const { return _points; }
    // The children as the scene has them now; usable before the view awakes.
    std::vector<Engine::Scene::GameObject*> FindPoints() const;

private:
    std::vector<Engine::Scene::GameObject*> _points;
};

}  // namespace Game::Level::Entity::Reception
