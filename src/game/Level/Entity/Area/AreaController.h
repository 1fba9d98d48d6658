#pragma once

#include <memory>

#include "game/Config/AreaConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Area/AreaModel.h"
#include "game/Level/Entity/Area/AreaView.h"
#include "game/Level/Entity/Area/States/AreaState.h"

namespace Game::Level::Entity::Area {

// An area of the hotel: bought once its hotel level is reached, then shown with its floors and walls.
// The view and its configuration belong to the level and outlive the controller.
class AreaController : public Game::Core::Inject::IDisposable {
public:
    // `context` must hold the GameManager and the GameConfig. The entity module switches the area to
    // its first state once every area of the hotel exists.
    AreaController(AreaView* view, Game::Core::Inject::Context& context);
    ~AreaController() override;
    AreaController(const AreaController&) = delete;
    AreaController& operator=(const AreaController&) = delete;

    AreaModel& Model() { return *_model; }
    const AreaModel& Model() const { return *_model; }
    AreaView& View() const { return *_view; }
    const Config::AreaConfig& Config() const { return _view->Config(); }
    Core::ItemController& ItemBuyUpdate() { return *_itemBuyUpdate; }
    States::AreaState* CurrentState() const { return _stateManager->Current(); }

    static bool IsPurchasable(int lvl, int targetLvl) { return lvl >= targetLvl; }

    void SwitchToState(std::unique_ptr<States::AreaState> state);
    // Leaves the current state (its subscriptions and spot registration go with it); safe to repeat.
    void Dispose() override;

private:
    AreaView* _view;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::AreaState>> _stateManager;
    std::unique_ptr<AreaModel> _model;
    std::unique_ptr<Core::ItemController> _itemBuyUpdate;
};

}  // namespace Game::Level::Entity::Area
