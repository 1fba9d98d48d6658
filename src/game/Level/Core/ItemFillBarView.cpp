#include "game/Level/Core/ItemFillBarView.h"

namespace Game::Level::Core {

void ItemFillBarView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemFillBarView>("ItemFillBarView")
        .Inherit("ItemView")
        .Field("_fillBar", &ItemFillBarView::_fillBar);
}

}  // namespace Game::Level::Core
