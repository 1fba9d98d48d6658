#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemReusableView.h"
#include "game/Domain/InventoryType.h"

namespace Game::Level::Core {

// A spot that takes a supply: delivered supplies fly to its aim point, and a guest using it stands
// at the customer point.
class ItemAimView : public ItemReusableView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::InventoryType TargetInventory() const { return _targetInventory; }
    // Without a point of its own the spot's position is used.
    glm::vec3 AimPosition() const;
    glm::vec3 CustomerPosition() const;

    Domain::InventoryType _targetInventory = Domain::InventoryType::None;
    Engine::Scene::Ref<Engine::Scene::GameObject> _aimTransform;
    Engine::Scene::Ref<Engine::Scene::GameObject> _customerPosition;
};

}  // namespace Game::Level::Core
