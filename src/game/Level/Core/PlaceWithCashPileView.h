#pragma once

#include "engine/Scene/Ref.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/PlaceWithWallsView.h"

namespace Game::Level::Core {

// A place whose takings pile up as cash to be collected.
class PlaceWithCashPileView : public PlaceWithWallsView {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Engine::Scene::GameObject* CashPileView() const { return _cashPileView; }
    ItemView* ItemCashPileView() const { return _itemCashPileView; }

    // The object of the pile's view.
    Engine::Scene::Ref<Engine::Scene::GameObject> _cashPileView;
    Engine::Scene::Ref<ItemView> _itemCashPileView;
};

}  // namespace Game::Level::Core
