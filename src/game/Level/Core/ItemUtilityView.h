#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemView.h"
#include "game/Domain/InventoryType.h"

namespace Game::Level::Core {

// A spot of the supply store: a pick-up spot hands out Inventory, the drop spot takes anything.
class ItemUtilityView : public ItemView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::InventoryType Inventory() const { return _inventory; }
    // Where supplies appear and where thrown-away ones fly; the spot itself without a point.
    glm::vec3 AimPosition() const;

    Domain::InventoryType _inventory = Domain::InventoryType::None;
    Engine::Scene::Ref<Engine::Scene::GameObject> _aimTransform;
};

}  // namespace Game::Level::Core
