#pragma once

#include "game/Level/Entity/Room/States/RoomState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

// Picks the room's first state from what is saved: working (available or dirty), open for purchase,
// or hidden.
class RoomInitializeState final : public RoomState {
public:
    void Initialize() override;
    void Dispose() override {}

private:
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(RoomState, &RoomInitializeState::_gameManager)
};

}  // namespace Game::Level::Entity::Room::States
