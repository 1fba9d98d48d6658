#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Units/UnitView.h"

namespace Game::Level::Units {

// A character that carries supplies: the player and the loaders.
class UnitStaffView : public UnitView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    // Where carried supplies are stacked; the root when the scene names none.
    Engine::Scene::Transform& InventoryHolder() const;

    Engine::Scene::Ref<Engine::Scene::GameObject> _inventoryHolder;
};

}  // namespace Game::Level::Units
