/*
 * Shows a spot's fill bar object while the bound model's Duration is above 0, and hides it at 0 or
 * when no model is bound.
 */
#include "game/Level/Core/ItemFillBarView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Core {

void ItemFillBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemFillBarView>("ItemFillBarView")
        .Inherit("ItemView")
        .Field("_fillBar", &ItemFillBarView::_fillBar);
}

void ItemFillBarView::OnModelChanged(ItemModel* model) {
    if (_fillBar) _fillBar->SetActive(model && model->Duration > 0.0f);
}

}  // namespace Game::Level::Core
