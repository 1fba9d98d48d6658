/*
 * Builds one elevator from its scene view and the level's context, then hands control to a state
 * machine. The constructor sets up injection first, then the model from saved progress, then the
 * two spots, and enters the first state last. From there the states drive the elevator through
 * this controller, reading its model and view and calling SwitchToState. Dispose undoes the
 * registrations and is also run by the destructor.
 */
#include "game/Level/Entity/Elevator/ElevatorController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Core/LevelView.h"
#include "game/Level/Entity/Elevator/States/ElevatorInitializeState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Elevator {

ElevatorController::ElevatorController(ElevatorView* view, Game::Core::Inject::Context& context)
    : _view(view), _gameManager(nullptr) {
    if (view == nullptr) throw std::invalid_argument("an elevator needs its view");
    // The elevator's own context also holds this controller, which is how its states are injected
    // with it.
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::ElevatorState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    auto& gameManager = context.Get<Managers::GameManager>();
    _gameManager = &gameManager;
    const auto& config = context.Get<Config::GameConfig>();
    const auto& levelView = context.Get<Core::LevelView>();
    _scenesInBuild = context.Get<Engine::Scene::SceneManager>().SceneCountInBuild();

    const int hotel = gameManager.Model.Hotel;
    // Numbered after the hotel it leads to: hotel 1's elevator is Hotel1Elevator2.
    const std::string id = Domain::GameModel::GenerateEntityID(hotel, view->Type(), hotel + 1);
    view->Owner().SetName(id);
    _model = std::make_unique<ElevatorModel>(id, gameManager.Model.LoadPlaceLvl(id), view->Type(),
                                             view->Config(), hotel + 1, levelView.MaxLevels());
    // Must be set before the first state is entered, because that state chooses its successor by
    // it.
    _model->IsPurchased = gameManager.Model.LoadPlaceIsPurchased(id);
    if (auto* hud = view->HudView()) hud->SetModel(_model.get());

    _showHudItem = Core::ItemController::ForView(view->ShowHudItemView(), config.ElevatorItemRadius,
                                                 "elevator " + id, "spot inside");
    _buyUpdateItem = Core::ItemController::ForView(view->ItemBuyUpdateView(), config.BuyUpdateRadius,
                                                   "elevator " + id, "buy spot");
    // Stays last: the initial state already reads the model and the scene count, and the state it
    // picks works on the view.
    SwitchToState(std::make_unique<States::ElevatorInitializeState>());
}

ElevatorController::~ElevatorController() {
    Dispose();
}

void ElevatorController::SwitchToState(std::unique_ptr<States::ElevatorState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void ElevatorController::Dispose() {
    // The state goes first, while the model and both spots still exist for its own cleanup.
    _stateManager->Dispose();
    // The bought state leaves the inside spot registered for the rest of the hotel's play.
    if (_gameManager) {
        _gameManager->RemoveItem(_showHudItem.get());
        _gameManager->RemoveItem(_buyUpdateItem.get());
        // Clearing the pointer makes a second call, such as the destructor's after an explicit
        // Dispose, skip the removals.
        _gameManager = nullptr;
    }
}

}  // namespace Game::Level::Entity::Elevator
