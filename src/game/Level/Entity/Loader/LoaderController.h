#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/StaffSpot.h"
#include "game/Level/Entity/Loader/LoaderModel.h"
#include "game/Level/Entity/Loader/LoaderUnitView.h"
#include "game/Level/Entity/Loader/LoaderView.h"
#include "game/Level/Entity/Loader/States/LoaderState.h"
#include "game/Level/Player/StaffController.h"

namespace Game::Level::Entity::Loader {

// A hired carrier of one kind of supply. It decides nothing about where to go: its owner listens to
// its events and sends it to the store, to a cabin or home. The view belongs to the level and
// outlives the controller.
class LoaderController final : public Player::StaffController {
public:
    // `context` must hold the GameManager, the GameConfig, the Timer and the GameView. Enters no
    // state: the owner subscribes to ON_PURCHASED, then calls InitializeStaff().
    LoaderController(LoaderView* view, Game::Core::Inject::Context& context);
    ~LoaderController() override;

    LoaderModel& Model() { return *_model; }
    const LoaderModel& Model() const { return *_model; }
    LoaderView& View() const { return *_view; }
    LoaderUnitView& UnitView() const { return *_unitView; }
    Core::ItemController& ItemBuyUpdate() { return *_itemBuyUpdate; }
    // Hiring and upgrading through the buy spot.
    Core::StaffSpot& Spot() { return *_spot; }
    Engine::Scene::Transform* Transform() const;
    // Home: where the character stood when the controller was made.
    glm::vec3 InitialPosition() const { return _initialPosition; }
    States::LoaderState* CurrentState() const { return _stateManager->Current(); }

    Engine::Scene::Transform* InventoryHolder() const override;
    Domain::InventoryType TargetInventory() const override;
    // A loader serves every area.
    int Area() const override { return -1; }

    void InitializeStaff() override;
    void Hidden() override;
    void ReadyToPurchase() override;
    void Idle() override;
    void WalkToUtility(glm::vec3 position) override;
    void ArrivedToUtility() override;
    void WalkToItem(glm::vec3 position) override;
    void WalkHome() override;

    void SwitchToState(std::unique_ptr<States::LoaderState> state);
    // Leaves the current state, so its subscriptions and registered spot go; safe to repeat.
    void Dispose() override;

private:
    LoaderView* _view;
    Managers::GameManager* _gameManager;
    LoaderUnitView* _unitView;
    glm::vec3 _initialPosition{0.0f};
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::LoaderState>> _stateManager;
    std::unique_ptr<LoaderModel> _model;
    std::unique_ptr<Core::ItemController> _itemBuyUpdate;
    std::unique_ptr<Core::StaffSpot> _spot;
};

}  // namespace Game::Level::Entity::Loader
