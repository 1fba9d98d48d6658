/*
 * Registers the supply's view without scene fields of its own and passes its position straight
 * through to the transform, which holds the only copy.
 */
#include "game/Level/Inventory/InventoryView.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace Game::Level::Inventory {

void InventoryView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<InventoryView>("InventoryView");
}

glm::vec3 InventoryView::Position() const {
    return GetTransform().Position();
}

void InventoryView::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

}  // namespace Game::Level::Inventory
