#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Level::Inventory {

// One supply in the world (a roll of paper, a can), lent by the supply module's pools. Flights and
// the carried stack move only its position.
class InventoryView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // World position.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
};

}  // namespace Game::Level::Inventory
