#pragma once

#include "game/Level/Cash/States/CashFlyToPositionState.h"

namespace Game::Level::Cash::States {

// Drops into its slot of a pile and rests there.
class CashFlyToPileState : public CashFlyToPositionState {
public:
    using CashFlyToPositionState::CashFlyToPositionState;
    void OnEnd() override { _cash->Idle(); }
};

}  // namespace Game::Level::Cash::States
