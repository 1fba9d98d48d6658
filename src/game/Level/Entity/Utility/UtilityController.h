#pragma once

#include <map>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/EntityController.h"
#include "game/Level/Core/ItemUtilityView.h"
#include "game/Level/Entity/Utility/States/UtilityState.h"
#include "game/Level/Entity/Utility/UtilityModel.h"
#include "game/Level/Entity/Utility/UtilityView.h"
#include "game/Domain/InventoryType.h"

namespace Game::Level::Entity::Utility {

// The supply store, where toilet paper and soda cans are picked up and unwanted supplies thrown
// away. It is never bought: it appears by itself once its area is bought and the hotel progress
// reaches its target, and nothing of it is saved. Its spots answer whatever its state.
class UtilityController final : public Core::EntityController {
public:
    // `context` must hold the GameManager. Throws std::logic_error for a store with two spots of
    // one kind. The store starts in its first state at once.
    UtilityController(UtilityView* view, Game::Core::Inject::Context& context);
    ~UtilityController() override;

    UtilityModel& Model() { return *_model; }
    const UtilityModel& Model() const { return *_model; }
    UtilityView& View() const { return *_view; }
    Engine::Scene::Transform* Transform() const override;
    // One spot per kind; the drop spot under its own kind (None in the shipped hotels).
    const std::map<Domain::InventoryType, Core::ItemUtilityView*>& ItemsMap() const { return _itemsMap; }
    States::UtilityState* CurrentState() const { return _stateManager->Current(); }

    void SwitchToState(std::unique_ptr<States::UtilityState> state);
    // Leaves the current state; safe to repeat.
    void Dispose() override;

private:
    UtilityView* _view;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::UtilityState>> _stateManager;
    std::unique_ptr<UtilityModel> _model;
    std::map<Domain::InventoryType, Core::ItemUtilityView*> _itemsMap;
};

}  // namespace Game::Level::Entity::Utility
