/*
 * Registers the place's own scene fields: the buy spot is required, while the meshes holder may be
 * left out.
 */
#include "game/Level/Core/PlaceView.h"

namespace Game::Level::Core {

void PlaceView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceView>("PlaceView")
        .Inherit("EntityWithHudView")
        .Required("_itemBuyUpdateView", &PlaceView::_itemBuyUpdateView)
        .Field("_meshesHolder", &PlaceView::_meshesHolder);
}

}  // namespace Game::Level::Core
