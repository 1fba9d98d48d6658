/*
 * Switches a spot between two sets of meshes, so that one set shows a chosen mesh while the other
 * is hidden.
 */
#include "game/Level/Core/ItemReusableView.h"

namespace Game::Level::Core {

void ItemReusableView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemReusableView>("ItemReusableView")
        .Inherit("ItemFillBarView")
        .Required("_available", &ItemReusableView::_available)
        .Required("_used", &ItemReusableView::_used);
}

void ItemReusableView::SetVisual(bool isAvailable, int visualIndex) {
    // With isAvailable false and visualIndex 2, _available hides all its meshes and _used is given
    // index 2.
    ConstructionItemView* shown = isAvailable ? _available.Get() : _used.Get();
    ConstructionItemView* hidden = isAvailable ? _used.Get() : _available.Get();
    if (hidden) hidden->HideAllMeshes();
    if (shown) shown->MeshesVisibilityIndex(visualIndex);
}

}  // namespace Game::Level::Core
