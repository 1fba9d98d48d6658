/*
 * Gathers two sets of wall pieces once, in Awake, and afterwards hides a whole set or switches it
 * to a level. Showing one set does not hide the other, so callers pair the calls, as PlaceForSale
 * does when it hides the purchased walls before it updates the hidden-state ones.
 */
#include "game/Level/Core/PlaceWithWallsView.h"

#include "game/Level/Core/ViewCollect.h"

namespace Game::Level::Core {

void PlaceWithWallsView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<PlaceWithWallsView>("PlaceWithWallsView")
        .Inherit("PlaceView")
        .Field("_cameraAngleSign", &PlaceWithWallsView::_cameraAngleSign)
        .Field("_outsideWalls", &PlaceWithWallsView::_outsideWalls)
        .Field("_wallsHiddenStateHolder", &PlaceWithWallsView::_wallsHiddenStateHolder)
        .Field("_wallsPurchasedStateHolder", &PlaceWithWallsView::_wallsPurchasedStateHolder);
}

void PlaceWithWallsView::Awake() {
    PlaceView::Awake();
    // The sets keep plain pointers to the pieces found now; pieces added below a holder later are
    // not picked up.
    _wallsHiddenState = ViewCollect::Below<ConstructionItemView>(_wallsHiddenStateHolder);
    _wallsPurchasedState = ViewCollect::Below<ConstructionItemView>(_wallsPurchasedStateHolder);
}

void PlaceWithWallsView::HideWallsHiddenState() {
    ViewCollect::HideAll(_wallsHiddenState);
}

void PlaceWithWallsView::UpdateWallsHiddenState(int lvl) {
    ViewCollect::ShowLvl(_wallsHiddenState, lvl);
}

void PlaceWithWallsView::HideWallsPurchasedState() {
    ViewCollect::HideAll(_wallsPurchasedState);
}

void PlaceWithWallsView::UpdateWallsPurchasedState(int lvl) {
    ViewCollect::ShowLvl(_wallsPurchasedState, lvl);
}

}  // namespace Game::Level::Core
