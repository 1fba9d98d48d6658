#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"

namespace Game::Managers {
class GameManager;
}
namespace Game::Level::Entity::Room {
class RoomController;
}
namespace Game::Level::Units {
class UnitController;
}

namespace Game::Level::Units::States {

// A state of a guest or a receptionist.
class UnitState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    // The room the guest was checked into; a guest without one is a wiring fault and throws.
    Entity::Room::RoomController& CustomerRoom(const Managers::GameManager& gameManager) const;

    UnitController* _unit = nullptr;
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &UnitState::_unit, &UnitState::_timer)
};

}  // namespace Game::Level::Units::States
