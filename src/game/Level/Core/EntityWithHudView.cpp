/*
 * Adds the sign to the fields inherited from EntityView, registered as a required reference.
 */
#include "game/Level/Core/EntityWithHudView.h"

namespace Game::Level::Core {

void EntityWithHudView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<EntityWithHudView>("EntityWithHudView")
        .Inherit("EntityView")
        .Required("_hudView", &EntityWithHudView::_hudView);
}

}  // namespace Game::Level::Core
