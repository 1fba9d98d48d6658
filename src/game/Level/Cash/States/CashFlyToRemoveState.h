#pragma once

#include "game/Level/Cash/States/CashFlyToPositionState.h"

namespace Game::Level::Cash::States {

// Paid out by the player into a spot; gone on landing.
class CashFlyToRemoveState : public CashFlyToPositionState {
public:
    using CashFlyToPositionState::CashFlyToPositionState;
    void OnEnd() override { _cash->FireRemoveCash(); }
};

}  // namespace Game::Level::Cash::States
