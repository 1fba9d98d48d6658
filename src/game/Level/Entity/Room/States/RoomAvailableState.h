#pragma once

#include "game/Level/Entity/Room/States/RoomUpdateState.h"

namespace Game::Level::Entity::Room::States {

// Clean and free: the reception may give the room to the next guest.
class RoomAvailableState final : public RoomUpdateState {
public:
    void Initialize() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;
};

}  // namespace Game::Level::Entity::Room::States
