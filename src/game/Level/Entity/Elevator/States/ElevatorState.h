#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"

namespace Game::Level::Entity::Elevator {
class ElevatorController;
}

namespace Game::Level::Entity::Elevator::States {

// A state of the elevator, injected from the elevator's own context.
class ElevatorState : public Game::Core::StateManager::State {
protected:
    ElevatorController* _elevator = nullptr;
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &ElevatorState::_elevator, &ElevatorState::_timer)
};

}  // namespace Game::Level::Entity::Elevator::States
