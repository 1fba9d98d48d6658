#pragma once

#include "game/Level/Cash/States/CashState.h"

namespace Game::Level::Cash::States {

// Lies in its slot of the pile.
class CashIdleState : public CashState {};

}  // namespace Game::Level::Cash::States
