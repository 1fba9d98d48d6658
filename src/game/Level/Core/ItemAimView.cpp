/*
 * Supplies the points a delivery flies to and a guest stands at. Each is read from its scene
 * object on every call, so a moved object is followed, and each falls back to the spot's position
 * separately.
 */
#include "game/Level/Core/ItemAimView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Core {

void ItemAimView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemAimView>("ItemAimView")
        .Inherit("ItemReusableView")
        .Field("_targetInventory", &ItemAimView::_targetInventory)
        .Field("_aimTransform", &ItemAimView::_aimTransform)
        .Field("_customerPosition", &ItemAimView::_customerPosition);
}

glm::vec3 ItemAimView::AimPosition() const {
    return _aimTransform ? _aimTransform->GetTransform().Position() : Position();
}

glm::vec3 ItemAimView::CustomerPosition() const {
    return _customerPosition ? _customerPosition->GetTransform().Position() : Position();
}

}  // namespace Game::Level::Core
