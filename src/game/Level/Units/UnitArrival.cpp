/*
 * Tests a walker's distance to its spot and nudges an agent that has stalled nearby. A call that
 * nudges still answers false, so callers must keep asking.
 */
#include "game/Level/Units/UnitArrival.h"

#include "engine/Navigation/NavAgent.h"
#include "game/Level/Units/UnitView.h"

namespace Game::Level::Units {

bool UnitArrival::Reached(UnitView& view, const glm::vec3& endPosition) {
    const glm::vec3 position = view.Position();
    if (glm::distance(position, endPosition) <= ReachDistance) return true;
    Engine::Navigation::NavAgent* agent = view.NavAgent();
    if (agent == nullptr || !agent->HasDestination() || glm::length(agent->Velocity()) > _stalledSpeed)
        return false;
    // Height is left out: a stalled agent 0.3 short along x is moved by 0.3 along x.
    const glm::vec3 gap{endPosition.x - position.x, 0.0f, endPosition.z - position.z};
    if (glm::length(gap) <= _stalledGap && glm::distance(agent->Destination(), endPosition) <= ReachDistance)
        agent->Move(gap);
    return false;
}

}  // namespace Game::Level::Units
