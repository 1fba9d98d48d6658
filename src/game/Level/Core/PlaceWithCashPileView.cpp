/*
 * Adds the pile's object and its spot to the registration of a walled place; both are optional, so
 * their getters can return null.
 */
#include "game/Level/Core/PlaceWithCashPileView.h"

namespace Game::Level::Core {

void PlaceWithCashPileView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceWithCashPileView>("PlaceWithCashPileView")
        .Inherit("PlaceWithWallsView")
        .Field("_cashPileView", &PlaceWithCashPileView::_cashPileView)
        .Field("_itemCashPileView", &PlaceWithCashPileView::_itemCashPileView);
}

}  // namespace Game::Level::Core
