/*
 * Registers the look pictures as a scene field, in addition to the mesh list inherited from
 * ConstructionItemView.
 */
#include "game/Level/Core/ConstructionInsideView.h"

namespace Game::Level::Core {

void ConstructionInsideView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ConstructionInsideView>("ConstructionInsideView")
        .Inherit("ConstructionItemView")
        .Field("_icons", &ConstructionInsideView::_icons);
}

}  // namespace Game::Level::Core
