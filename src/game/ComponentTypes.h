#pragma once

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Game {

// Registers every scene component of the game (and the engine's widgets) by its scene-file name.
void RegisterComponentTypes(Engine::Scene::ComponentRegistry& registry);

}  // namespace Game
