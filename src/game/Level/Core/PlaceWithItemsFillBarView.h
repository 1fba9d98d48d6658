#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemFillBarView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"

namespace Game::Level::Core {

// A place with a row of spots of kind ItemFillBarView, in the level's order.
class PlaceWithItemsFillBarView : public PlaceWithCashPileView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    const std::vector<Engine::Scene::Ref<ItemFillBarView>>& Items() const { return _items; }

    std::vector<Engine::Scene::Ref<ItemFillBarView>> _items;
};

}  // namespace Game::Level::Core
