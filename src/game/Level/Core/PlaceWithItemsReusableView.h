#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemReusableView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"

namespace Game::Level::Core {

// A place with a row of spots of kind ItemReusableView, in the level's order.
class PlaceWithItemsReusableView : public PlaceWithCashPileView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    const std::vector<Engine::Scene::Ref<ItemReusableView>>& Items() const { return _items; }

    std::vector<Engine::Scene::Ref<ItemReusableView>> _items;
};

}  // namespace Game::Level::Core
