#include "game/Level/Units/States/UnitWalkState.h"

#include <memory>

#include "engine/Navigation/NavAgent.h"
#include "game/Level/Units/States/UnitIdleState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitWalkState::Initialize() {
    StartWalk();
}

void UnitWalkState::StartWalk() {
    UnitView& view = _unit->View();
    view.Walk(0);
    view.SetDestination(_endPosition);
    _walking = true;
    _timer->TICK.Add({this, &UnitWalkState::OnTick});
}

void UnitWalkState::Dispose() {
    if (!_walking) return;
    _walking = false;
    _timer->TICK.Remove({this, &UnitWalkState::OnTick});
}

void UnitWalkState::OnTick() {
    UnitView& view = _unit->View();
    if (glm::distance(view.Position(), _endPosition) <= ReachDistance) {
        OnReachDistance();
        return;
    }
    // The crowd may push a guest off the spot it stopped on; send it back rather than let it stand
    // there for good. A target out of reach moved the agent's destination, and is left alone.
    Engine::Navigation::NavAgent* agent = view.NavAgent();
    if (agent && agent->HasDestination() && glm::length(agent->Velocity()) < 1e-3f &&
        glm::distance(agent->Destination(), _endPosition) <= ReachDistance)
        view.SetDestination(_endPosition);
}

void UnitWalkState::OnReachDistance() {
    _unit->SwitchToState(std::make_unique<UnitIdleState>());
}

}  // namespace Game::Level::Units::States
