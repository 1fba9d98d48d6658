#pragma once

#include "game/Core/StateManager/StateManager.h"
#include "game/States/GameState.h"

namespace Game::States {

// The one state machine of the game, installed in the root context.
class GameStateManager : public Core::StateManager::StateManager<GameState> {};

}  // namespace Game::States
