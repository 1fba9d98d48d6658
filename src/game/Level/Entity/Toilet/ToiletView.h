/*
 * Gathers what the scene stores for a toilet block, its queue route, its config and its cabins,
 * for the block's controller to read.
 */
#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Config/ToiletConfig.h"
#include "game/Level/Core/PlaceWithCashPileView.h"
#include "game/Level/Core/SceneRecord.h"
#include "game/Level/Entity/Reception/RouteView.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"

namespace Game::Level::Entity::Toilet {

// A toilet block: its cabins, in order, and the queue in front of them.
class ToiletView : public Core::PlaceWithCashPileView {
public:
    ToiletView() { _type = Domain::EntityType::WC; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Reception::RouteView* Line() const { return _line; }
    const Config::ToiletConfig& Config() const { return _config; }
    const std::vector<Engine::Scene::Ref<ItemToiletCabineView>>& Items() const { return _items; }

    Engine::Scene::Ref<Reception::RouteView> _line;
    Core::SceneRecord<Config::ToiletConfig> _config;
    // Order matters: the controller's cabin map follows it and the search for a free cabin takes
    // the first match, so earlier cabins fill first.
    std::vector<Engine::Scene::Ref<ItemToiletCabineView>> _items;
};

}  // namespace Game::Level::Entity::Toilet
