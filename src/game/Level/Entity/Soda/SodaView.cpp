/*
 * Registers the soda place under its parent view, so that scene data can fill its line,
 * configuration and item spots by name.
 */
#include "game/Level/Entity/Soda/SodaView.h"

namespace Game::Level::Entity::Soda {

void SodaView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<SodaView>("SodaView")
        .Inherit("PlaceWithCashPileView")
        .Field("_line", &SodaView::_line)
        .Field("_config", &SodaView::_config)
        .Field("_items", &SodaView::_items);
}

}  // namespace Game::Level::Entity::Soda
