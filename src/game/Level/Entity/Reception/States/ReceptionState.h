/*
 * Base of the reception's states: it has the controller injected and supplies empty Initialize and
 * Dispose, so a state overrides just what it needs.
 */
#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"

namespace Game::Level::Entity::Reception {
class ReceptionController;
}

namespace Game::Level::Entity::Reception::States {

// A state of the reception.
class ReceptionState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    // Null until injection, so not for use in a state's constructor.
    ReceptionController* _reception = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &ReceptionState::_reception)
};

}  // namespace Game::Level::Entity::Reception::States
