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
    const glm::vec3 position = view.Position();
    if (glm::distance(position, _endPosition) <= ReachDistance) {
        OnReachDistance();
        return;
    }
    // The crowd can leave an agent standing a little short of (or past) its spot after jostling
    // with its neighbours. Step it onto the spot over the floor rather than let it wait there for
    // good. A spot out of reach moved the agent's destination and is left alone.
    Engine::Navigation::NavAgent* agent = view.NavAgent();
    if (agent == nullptr || !agent->HasDestination() || glm::length(agent->Velocity()) > _stalledSpeed)
        return;
    const glm::vec3 gap{_endPosition.x - position.x, 0.0f, _endPosition.z - position.z};
    if (glm::length(gap) <= _stalledGap && glm::distance(agent->Destination(), _endPosition) <= ReachDistance)
        agent->Move(gap);
}

void UnitWalkState::OnReachDistance() {
    _unit->SwitchToState(std::make_unique<UnitIdleState>());
}

}  // namespace Game::Level::Units::States
