#include "game/ComponentTypes.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/MeshShape.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/UI/RegisterWidgets.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/GameStartBehaviour.h"
#include "game/Level/Core/LevelView.h"
#include "game/UI/GameView.h"

namespace Game {

void RegisterComponentTypes(Engine::Scene::ComponentRegistry& registry) {
    Engine::UI::RegisterWidgets(registry);
    Engine::Render::MeshShape::Register(registry);
    Engine::Render::Camera::Register(registry);
    Engine::Render::Light::Register(registry);
    Core::ComponentPoolFactory::Register(registry);
    GameStartBehaviour::Register(registry);
    UI::GameView::Register(registry);
    Level::Core::LevelView::Register(registry);
}

}  // namespace Game
