#pragma once

#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Game::Level::Core {

// A group of alternative meshes of one piece of the building, shown one at a time: by look
// (visual index) or by hotel level.
class ConstructionItemView : public Game::Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    const std::vector<Engine::Scene::Ref<Engine::Scene::GameObject>>& Meshes() const { return _meshes; }

    void HideAllMeshes();
    // Shows mesh `visualIndex` (from 0) alone; an index outside the list hides them all.
    void MeshesVisibilityIndex(int visualIndex);
    // Level 1 shows the first mesh, levels past the list the last one, level 0 or less none.
    void MeshesVisibilityLvl(int lvl);

    std::vector<Engine::Scene::Ref<Engine::Scene::GameObject>> _meshes;
};

}  // namespace Game::Level::Core
