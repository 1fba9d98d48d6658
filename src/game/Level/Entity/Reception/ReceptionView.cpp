/*
 * Tells the scene registry which fields a reception takes from the scene, on top of those
 * inherited from PlaceView. The route and the level table are required here; a missing cash pile
 * spot is only caught by ReceptionController.
 */
#include "game/Level/Entity/Reception/ReceptionView.h"

namespace Game::Level::Entity::Reception {

void ReceptionView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ReceptionView>("ReceptionView")
        .Inherit("PlaceView")
        .Required("_line", &ReceptionView::_line)
        .Required("_config", &ReceptionView::_config)
        .Field("_items", &ReceptionView::_items)
        .Field("_cashPileView", &ReceptionView::_cashPileView)
        .Field("_itemCashPileView", &ReceptionView::_itemCashPileView);
}

}  // namespace Game::Level::Entity::Reception
