#pragma once

#include <memory>

#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Entity/Elevator/ElevatorModel.h"
#include "game/Level/Entity/Elevator/ElevatorView.h"
#include "game/Level/Entity/Elevator/States/ElevatorState.h"

namespace Game::Managers {
class GameManager;
}

namespace Game::Level::Entity::Elevator {

// The elevator to the next hotel: hidden until its area is bought, locked until the hotel's last
// level, then bought with cash. Once bought its doors open as the player comes near, and its inside
// spot opens the hotels list (once per hotel load). In the last hotel it leads nowhere and stays
// hidden. The view belongs to the level and outlives the controller.
class ElevatorController final : public Game::Core::Inject::IDisposable {
public:
    // `context` must hold the GameManager, the GameConfig, the LevelView and the scene manager (the
    // build's scene count).
    ElevatorController(ElevatorView* view, Game::Core::Inject::Context& context);
    ~ElevatorController() override;
    ElevatorController(const ElevatorController&) = delete;
    ElevatorController& operator=(const ElevatorController&) = delete;

    ElevatorModel& Model() { return *_model; }
    const ElevatorModel& Model() const { return *_model; }
    ElevatorView& View() const { return *_view; }
    Core::ItemController& BuyUpdateItem() { return *_buyUpdateItem; }
    Core::ItemController& ShowHudItem() { return *_showHudItem; }
    States::ElevatorState* CurrentState() const { return _stateManager->Current(); }
    // Scenes in the build, the entry scene included.
    int ScenesInBuild() const { return _scenesInBuild; }

    void SwitchToState(std::unique_ptr<States::ElevatorState> state);
    // Leaves the current state and takes both spots out of the registry; safe to repeat.
    void Dispose() override;

private:
    ElevatorView* _view;
    std::unique_ptr<Game::Core::Inject::Context> _context;
    std::unique_ptr<Game::Core::Inject::Injector> _injector;
    std::unique_ptr<Game::Core::StateManager::StateManager<States::ElevatorState>> _stateManager;
    std::unique_ptr<ElevatorModel> _model;
    std::unique_ptr<Core::ItemController> _buyUpdateItem;
    std::unique_ptr<Core::ItemController> _showHudItem;
    int _scenesInBuild = 0;
    Managers::GameManager* _gameManager;
};

}  // namespace Game::Level::Entity::Elevator
