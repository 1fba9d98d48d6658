/*
 * Registers the optional list of ItemReusableView spots on top of the cash pile place; it is empty
 * by default.
 */
#include "game/Level/Core/PlaceWithItemsReusableView.h"

namespace Game::Level::Core {

void PlaceWithItemsReusableView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceWithItemsReusableView>("PlaceWithItemsReusableView")
        .Inherit("PlaceWithCashPileView")
        .Field("_items", &PlaceWithItemsReusableView::_items);
}

}  // namespace Game::Level::Core
