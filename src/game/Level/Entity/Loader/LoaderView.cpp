/*
 * Binds a loader's scene fields to its view.
 */
#include "game/Level/Entity/Loader/LoaderView.h"

namespace Game::Level::Entity::Loader {

void LoaderView::Register(Engine::Scene::ComponentRegistry& registry) {
    // _unitView is not marked Required here, yet LoaderController throws if it leads to no
    // LoaderUnitView.
    registry.Register<LoaderView>("LoaderView")
        .Inherit("EntityWithHudView")
        .Field("_targetInventory", &LoaderView::_targetInventory)
        .Required("_config", &LoaderView::_config)
        .Field("_unitView", &LoaderView::_unitView)
        .Required("_itemBuyUpdateView", &LoaderView::_itemBuyUpdateView);
}

}  // namespace Game::Level::Entity::Loader
