/*
 * Binds the view's queue, config and cabin list to named scene fields, adding to those inherited
 * from PlaceWithCashPileView; queue and config are required.
 */
#include "game/Level/Entity/Toilet/ToiletView.h"

namespace Game::Level::Entity::Toilet {

void ToiletView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ToiletView>("ToiletView")
        .Inherit("PlaceWithCashPileView")
        .Required("_line", &ToiletView::_line)
        .Required("_config", &ToiletView::_config)
        .Field("_items", &ToiletView::_items);
}

}  // namespace Game::Level::Entity::Toilet
