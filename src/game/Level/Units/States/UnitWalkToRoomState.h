#pragma once

#include "game/Level/Units/States/UnitWalkState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room {
class RoomController;
}

namespace Game::Level::Units::States {

// Walks a checked-in guest to the room reserved for it; the room turns occupied on arrival.
class UnitWalkToRoomState : public UnitWalkState {
public:
    UnitWalkToRoomState() = default;

    void Initialize() override;

protected:
    void OnReachDistance() override;

private:
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(UnitWalkState, &UnitWalkToRoomState::_gameManager)

    Entity::Room::RoomController* _room = nullptr;
};

}  // namespace Game::Level::Units::States
