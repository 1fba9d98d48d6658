#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Core/ItemType.h"

namespace Game::Level::Core {

// The scene side of an interactive spot: its kind and where it is.
class ItemView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    ItemType Type() const { return _type; }
    glm::vec3 Position() const;

    ItemType _type = ItemType::None;
};

}  // namespace Game::Level::Core
