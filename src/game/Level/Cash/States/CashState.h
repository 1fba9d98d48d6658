#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Level/Cash/CashController.h"

namespace Game::Level::Cash::States {

// A state of one pack; `_cash` is the pack whose child context injects it.
class CashState : public Game::Core::StateManager::State {
public:
    void Initialize() override {}
    void Dispose() override {}

protected:
    CashController* _cash = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &CashState::_cash)
};

}  // namespace Game::Level::Cash::States
