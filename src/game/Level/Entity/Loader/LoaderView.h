#pragma once

#include "engine/Scene/Ref.h"
#include "game/Config/LoaderConfig.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/SceneRecord.h"
#include "game/Domain/InventoryType.h"

namespace Game::Level::Entity::Loader {

// A loader for hire: the supply it carries, its character and its buy spot.
class LoaderView : public Core::EntityWithHudView {
public:
    LoaderView() { _type = Domain::EntityType::Loader; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::InventoryType TargetInventory() const { return _targetInventory; }
    const Config::LoaderConfig& Config() const { return _config; }
    Engine::Scene::GameObject* UnitView() const { return _unitView; }
    Core::ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }

    Domain::InventoryType _targetInventory = Domain::InventoryType::None;
    Core::SceneRecord<Config::LoaderConfig> _config;
    // The object of the loader's character view.
    Engine::Scene::Ref<Engine::Scene::GameObject> _unitView;
    Engine::Scene::Ref<Core::ItemView> _itemBuyUpdateView;
};

}  // namespace Game::Level::Entity::Loader
