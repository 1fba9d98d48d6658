#pragma once

#include "game/Level/Entity/Room/States/RoomUpdateState.h"

namespace Game::Level::Entity::Room::States {

// Dirty after a stay: every furniture spot is registered as work until the player or a cleaner has
// cleaned it; the last one makes the room available again.
class RoomUsedState final : public RoomUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

protected:
    void UpdateRoomVisual(int visualIndex) override;

private:
    void OnItemFinished(Core::ItemController* item);
    bool RoomCleaned() const;
};

}  // namespace Game::Level::Entity::Room::States
