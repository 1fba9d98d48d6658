#pragma once

#include <vector>

#include "engine/Scene/Ref.h"
#include "game/Config/ToiletConfig.h"
#include "game/Level/Core/ItemAimView.h"
#include "game/Level/Core/PlaceWithCashPileView.h"
#include "game/Level/Core/SceneRecord.h"
#include "game/Level/Entity/Reception/RouteView.h"

namespace Game::Level::Entity::Soda {

// A soda machine place, built like a toilet block with spots that take soda cans. Carried so that
// levels can hold one; nothing in the game drives it yet.
class SodaView : public Core::PlaceWithCashPileView {
public:
    SodaView() { _type = Domain::EntityType::Soda; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Reception::RouteView* Line() const { return _line; }
    const Config::ToiletConfig& Config() const { return _config; }
    const std::vector<Engine::Scene::Ref<Core::ItemAimView>>& Items() const { return _items; }

    Engine::Scene::Ref<Reception::RouteView> _line;
    Core::SceneRecord<Config::ToiletConfig> _config;
    std::vector<Engine::Scene::Ref<Core::ItemAimView>> _items;
};

}  // namespace Game::Level::Entity::Soda
