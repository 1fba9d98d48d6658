#include "game/Level/Units/States/UnitWalkToRemoveState.h"

#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitWalkToRemoveState::Initialize() {
    StartWalk();
    _unit->Area = -1;
}

void UnitWalkToRemoveState::OnReachDistance() {
    // Raised once: a guest that nobody removes waits at the door.
    if (_removeRaised) return;
    _removeRaised = true;
    _unit->ON_REMOVE.Invoke(_unit);
}

}  // namespace Game::Level::Units::States
