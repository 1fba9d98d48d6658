#include "game/ComponentTypes.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Core/LevelView.h"
#include "game/UI/GameView.h"

namespace Game {

void RegisterComponentTypes(Engine::Scene::ComponentRegistry& registry) {
    Core::ComponentPoolFactory::Register(registry);
    GameStartBehaviour::Register(registry);
    UI::GameView::Register(registry);
    Level::Core::LevelView::Register(registry);
}

}  // namespace Game
