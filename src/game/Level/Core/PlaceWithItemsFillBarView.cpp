/*
 * Registers the optional list of ItemFillBarView spots on top of the cash pile place; it is empty
 * by default.
 */
#include "game/Level/Core/PlaceWithItemsFillBarView.h"

namespace Game::Level::Core {

void PlaceWithItemsFillBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceWithItemsFillBarView>("PlaceWithItemsFillBarView")
        .Inherit("PlaceWithCashPileView")
        .Field("_items", &PlaceWithItemsFillBarView::_items);
}

}  // namespace Game::Level::Core
