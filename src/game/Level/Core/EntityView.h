#pragma once

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Domain/EntityType.h"

namespace Game::Level::Core {

// The object of an entity in the level.
class EntityView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::EntityType Type() const { return _type; }

    Domain::EntityType _type = Domain::EntityType::None;
};

}  // namespace Game::Level::Core
