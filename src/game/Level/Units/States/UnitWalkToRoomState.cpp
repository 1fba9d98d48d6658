/*
 * Walks to a room that is looked up in Initialize rather than in the constructor, because the
 * injected manager is not set until after construction.
 */
#include "game/Level/Units/States/UnitWalkToRoomState.h"

#include <memory>

#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomOccupiedState.h"
#include "game/Level/Units/States/UnitInRoomState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitWalkToRoomState::Initialize() {
    _room = &CustomerRoom(*_gameManager);
    // Must be set before StartWalk, which passes it to the agent.
    _endPosition = _room->View().CustomerPosition();
    StartWalk();
}

void UnitWalkToRoomState::OnReachDistance() {
    // Copied to a local, since the first switch replaces this state and _room should not be read
    // after it.
    Entity::Room::RoomController* room = _room;
    _unit->SwitchToState(std::make_unique<UnitInRoomState>());
    room->SwitchToState(std::make_unique<Entity::Room::States::RoomOccupiedState>());
}

}  // namespace Game::Level::Units::States
