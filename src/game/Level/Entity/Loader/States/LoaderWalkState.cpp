/*
 * Sends the loader's unit to a fixed end position and tests on each timer tick whether it is
 * there. The upgrade offer of LoaderUpdateState runs alongside for the whole walk.
 */
#include "game/Level/Entity/Loader/States/LoaderWalkState.h"

#include "game/Level/Entity/Loader/LoaderController.h"
#include "game/Level/Units/UnitArrival.h"

namespace Game::Level::Entity::Loader::States {

void LoaderWalkState::Initialize() {
    LoaderUpdateState::Initialize();
    auto& unit = _loader->UnitView();
    unit.Walk(_loader->Inventories);
    unit.SetAgentEnabled(true);
    unit.SetSpeed(_loader->Model().Speed);
    unit.SetDestination(_endPosition);
    _timer->TICK.Add({this, &LoaderWalkState::OnTick});
}

void LoaderWalkState::Dispose() {
    LoaderUpdateState::Dispose();
    _timer->TICK.Remove({this, &LoaderWalkState::OnTick});
}

// Nothing may follow the OnReachDistance call here: it can lead to a state switch that disposes
// this walk.
void LoaderWalkState::OnTick() {
    if (Units::UnitArrival::Reached(_loader->UnitView(), _endPosition)) OnReachDistance();
}

}  // namespace Game::Level::Entity::Loader::States
