#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/StateManager/State.h"
#include "game/Core/Timer.h"

namespace Game::Level::Entity::Room {
class RoomController;
}

namespace Game::Level::Entity::Room::States {

// A state of one room, injected from the room's own context.
class RoomState : public Game::Core::StateManager::State {
protected:
    RoomController* _room = nullptr;
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(Game::Core::StateManager::State, &RoomState::_room, &RoomState::_timer)
};

}  // namespace Game::Level::Entity::Room::States
