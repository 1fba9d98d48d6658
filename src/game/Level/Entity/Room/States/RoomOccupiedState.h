#pragma once

#include "game/Level/Entity/Room/States/RoomUpdateState.h"

namespace Game::Level::Entity::Room::States {

// A guest sleeps in the room; at the end of the stay the stay fee goes into the room's pile and the
// room is dirty.
class RoomOccupiedState final : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;

private:
    void OnTick();

    float _stayDuration = 0.0f;
};

}  // namespace Game::Level::Entity::Room::States
