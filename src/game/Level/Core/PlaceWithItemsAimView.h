#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemAimView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"

namespace Game::Level::Core {

// A place with a row of spots of kind ItemAimView, in the level's order.
class PlaceWithItemsAimView : public PlaceWithCashPileView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    const std::vector<Engine::Scene::Ref<ItemAimView>>& Items() const { return _items; }

    std::vector<Engine::Scene::Ref<ItemAimView>> _items;
};

}  // namespace Game::Level::Core
