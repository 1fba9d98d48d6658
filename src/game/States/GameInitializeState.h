#pragma once

#include "engine/Runtime.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/States/GameState.h"
#include "game/States/GameStateManager.h"


namespace Game::Managers {
class LoginManager;
}

namespace Game::States {

// Loads the configuration and the saved record, installs the configuration, counts the login day
// and moves on to loading the saved hotel.
class GameInitializeState : public GameState {
public:
    void Initialize() override;
    void Dispose() override {}

private:
    GameStateManager* _gameStateManager = nullptr;
    Core::Inject::Context* _context = nullptr;
    Engine::Runtime* _runtime = nullptr;
    Managers::LoginManager* _loginManager = nullptr;
    BELLHOP_INJECT(GameState, &GameInitializeState::_gameStateManager, &GameInitializeState::_context,
                   &GameInitializeState::_runtime, &GameInitializeState::_loginManager)
};

}  // namespace Game::States
