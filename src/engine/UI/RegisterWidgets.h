#pragma once

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// Registers every widget component type with its fields (bases before the types that inherit them).
void RegisterWidgets(Scene::ComponentRegistry& registry);

}  // namespace Engine::UI
