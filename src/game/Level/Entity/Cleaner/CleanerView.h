#pragma once

#include "engine/Scene/Ref.h"
#include "game/Config/CleanerConfig.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Domain/ItemType.h"
#include "game/Level/Core/ItemView.h"
#include "game/Level/Core/SceneRecord.h"

namespace Game::Level::Entity::Cleaner {

// A cleaner for hire: the kind of spot it works on, its character and its buy spot.
class CleanerView : public Core::EntityWithHudView {
public:
    CleanerView() { _type = Domain::EntityType::Cleaner; }
    static void Register(Engine::Scene::ComponentRegistry& registry);

    Domain::ItemType TargetItem() const { return _targetItem; }
    const Config::CleanerConfig& Config() const { return _config; }
    Engine::Scene::GameObject* UnitView() const { return _unitView; }
    Core::ItemView* ItemBuyUpdateView() const { return _itemBuyUpdateView; }

    Domain::ItemType _targetItem = Domain::ItemType::Clean;
    Core::SceneRecord<Config::CleanerConfig> _config;
    // The object of the cleaner's character view.
    Engine::Scene::Ref<Engine::Scene::GameObject> _unitView;
    Engine::Scene::Ref<Core::ItemView> _itemBuyUpdateView;
};

}  // namespace Game::Level::Entity::Cleaner
