/*
 * Lets the scene set the entity's type through the field "_type".
 */
#include "game/Level/Core/EntityView.h"

namespace Game::Level::Core {

void EntityView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<EntityView>("EntityView").Field("_type", &EntityView::_type);
}

}  // namespace Game::Level::Core
