/*
 * Binds a cleaner's scene fields; config and buy spot are required, while a missing character is
 * caught by CleanerController, which throws for it.
 */
#include "game/Level/Entity/Cleaner/CleanerView.h"

namespace Game::Level::Entity::Cleaner {

void CleanerView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CleanerView>("CleanerView")
        .Inherit("EntityWithHudView")
        .Field("_targetItem", &CleanerView::_targetItem)
        .Required("_config", &CleanerView::_config)
        .Field("_unitView", &CleanerView::_unitView)
        .Required("_itemBuyUpdateView", &CleanerView::_itemBuyUpdateView);
}

}  // namespace Game::Level::Entity::Cleaner
