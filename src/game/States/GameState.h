#pragma once

#include "game/Core/StateManager/State.h"

namespace Game::States {

// Base of the three game states.
class GameState : public Core::StateManager::State {};

}  // namespace Game::States
