/*
 * Registers the optional list of ItemAimView spots on top of the cash pile place; it is empty by
 * default.
 */
#include "game/Level/Core/PlaceWithItemsAimView.h"

namespace Game::Level::Core {

void PlaceWithItemsAimView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceWithItemsAimView>("PlaceWithItemsAimView")
        .Inherit("PlaceWithCashPileView")
        .Field("_items", &PlaceWithItemsAimView::_items);
}

}  // namespace Game::Level::Core
