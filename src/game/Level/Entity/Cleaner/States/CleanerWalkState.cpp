/*
 * Starts the agent towards _endPosition and tests for arrival on each timer tick. The derived
 * state must set _endPosition before Initialize runs, and decides in OnReachDistance what comes
 * next.
 */
#include "game/Level/Entity/Cleaner/States/CleanerWalkState.h"

#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Units/UnitArrival.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerWalkState::Initialize() {
    CleanerUpdateState::Initialize();
    auto& unit = _cleaner->UnitView();
    unit.Walk(0);
    // The idle state turns the agent off, so each walk turns it on again.
    unit.SetAgentEnabled(true);
    unit.SetSpeed(_cleaner->Model().Speed);
    unit.SetDestination(_endPosition);
    _timer->TICK.Add({this, &CleanerWalkState::OnTick});
}

void CleanerWalkState::Dispose() {
    CleanerUpdateState::Dispose();
    _timer->TICK.Remove({this, &CleanerWalkState::OnTick});
}

void CleanerWalkState::OnTick() {
    if (Units::UnitArrival::Reached(_cleaner->UnitView(), _endPosition)) OnReachDistance();
}

}  // namespace Game::Level::Entity::Cleaner::States
