/*
 * Links the reception to its parts in the scene and hands them to other code through const
 * getters, with no logic beyond setting the entity type.
 */
#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Config/ReceptionConfig.h"
#include "game/Level/Core/ItemFillBarView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/PlaceView.h"
#include "game/Level/Core/SceneRecord.h"
#include "game/Level/Entity/Reception/RouteView.h"

namespace Game::Level::Entity::Reception {

// The reception: its desks, in order, the guests' queue and the pile of entrance fees.
class ReceptionView : public Core::PlaceView {
public:
    // Assigned in the body because a constructor cannot initialize an inherited member in its
    // initializer list.
    ReceptionView() { _type = Domain::EntityType::Reception; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    RouteView* Line() const { return _line; }
    const Config::ReceptionConfig& Config() const { return _config; }
    const std::vector<Engine::Scene::Ref<Core::ItemFillBarView>>& Items() const { return _items; }
    // Gives the scene object, so the caller still has to fetch the pile's view component from it;
    // ItemCashPileView() gives its component directly.
    Engine::Scene::GameObject* CashPileView() const { return _cashPileView; }
    Core::ItemView* ItemCashPileView() const { return _itemCashPileView; }

    Engine::Scene::Ref<RouteView> _line;
    Core::SceneRecord<Config::ReceptionConfig> _config;
    std::vector<Engine::Scene::Ref<Core::ItemFillBarView>> _items;
    // The object of the pile's view.
    Engine::Scene::Ref<Engine::Scene::GameObject> _cashPileView;
    Engine::Scene::Ref<Core::ItemView> _itemCashPileView;
};

}  // namespace Game::Level::Entity::Reception
