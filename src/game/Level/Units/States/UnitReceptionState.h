#pragma once

#include "game/Level/Units/States/UnitState.h"

namespace Game::Level::Units::States {

// A receptionist standing at its desk, facing the queue.
class UnitReceptionState : public UnitState {
public:
    void Initialize() override;
};

}  // namespace Game::Level::Units::States
