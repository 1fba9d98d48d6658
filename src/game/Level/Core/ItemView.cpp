/*
 * Registers the base spot, whose kind comes from the scene and whose position is read from its
 * transform on each call.
 */
#include "game/Level/Core/ItemView.h"

#include "engine/Scene/Transform.h"

namespace Game::Level::Core {

void ItemView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemView>("ItemView").Field("_type", &ItemView::_type);
}

glm::vec3 ItemView::Position() const {
    return GetTransform().Position();
}

}  // namespace Game::Level::Core
