/*
 * Adds an optional supply holder to the fields inherited from the base view. When it is unset, the
 * owner's transform stands in, so callers get a reference either way.
 */
#include "game/Level/Units/UnitStaffView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Units {

void UnitStaffView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<UnitStaffView>("UnitStaffView")
        .Inherit("UnitView")
        .Field("_inventoryHolder", &UnitStaffView::_inventoryHolder);
}

Engine::Scene::Transform& UnitStaffView::InventoryHolder() const {
    return _inventoryHolder ? _inventoryHolder->GetTransform() : Owner().GetTransform();
}

}  // namespace Game::Level::Units
