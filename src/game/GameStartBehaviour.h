#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Game {

// The entry component of the entry scene.
class GameStartBehaviour : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry) {
        registry.Register<GameStartBehaviour>("GameStartBehaviour");
    }
};

}  // namespace Game
