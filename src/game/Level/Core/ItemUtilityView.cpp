/*
 * Registers the supply spot's two scene fields and works out its aim point on each call, so a
 * point that moves in the scene is followed.
 */
#include "game/Level/Core/ItemUtilityView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Core {

void ItemUtilityView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemUtilityView>("ItemUtilityView")
        .Inherit("ItemView")
        .Field("_inventory", &ItemUtilityView::_inventory)
        .Field("_aimTransform", &ItemUtilityView::_aimTransform);
}

glm::vec3 ItemUtilityView::AimPosition() const {
    return _aimTransform ? _aimTransform->GetTransform().Position() : Position();
}

}  // namespace Game::Level::Core
