#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Game::UI {

// The root of the screen canvas on the entry object: holds the screen views and the scene
// objects that the screens need.
class GameView : public Engine::Scene::Component {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);
};

}  // namespace Game::UI
