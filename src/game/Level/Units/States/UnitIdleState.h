#pragma once

#include "game/Level/Units/States/UnitState.h"

namespace Game::Level::Units::States {

// Stands still until another part of the game moves the guest on.
class UnitIdleState : public UnitState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Units::States
