#pragma once

#include <map>
#include <vector>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/ComponentPoolFactory.h"
#include "game/Core/Observer/BehaviourComponent.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Entity/Utility/UtilityView.h"
#include "game/Domain/InventoryType.h"

namespace Game::Modules::UtilityModule {

// On the level's object: the pools of supply views, and the supply store and loaders gathered from
// below the object when the view awakes.
class UtilityModuleView : public Core::Observer::BehaviourComponent {
public:
    static void Register(Engine::Scene::ComponentRegistry& registry);

    void Awake() override;

    Core::ComponentPoolFactory* ToiletPaperPool() const { return _toiletPaperPool; }
    Core::ComponentPoolFactory* SadaCanPool() const { return _sadaCanPool; }

    Engine::Scene::Ref<Core::ComponentPoolFactory> _toiletPaperPool;
    Engine::Scene::Ref<Core::ComponentPoolFactory> _sadaCanPool;

    // The first one below the object; none if the hotel has no store.
    Level::Entity::Utility::UtilityView* UtilityView = nullptr;
    // In the level's order.
    std::vector<Level::Entity::Loader::LoaderView*> LoaderViews;
    // The pool of each kind of supply; kinds without a pool are missing.
    std::map<Domain::InventoryType, Core::IComponentPoolFactory*> InventoryMap;
};

}  // namespace Game::Modules::UtilityModule
