/*
 * Finds a guest's room by its controller pointer in the manager's map. A missing entry and a null
 * room both throw, so callers can use the reference unchecked.
 */
#include "game/Level/Units/States/UnitState.h"

#include <stdexcept>

#include "game/Level/Units/UnitController.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Units::States {

Entity::Room::RoomController& UnitState::CustomerRoom(const Managers::GameManager& gameManager) const {
    auto it = gameManager.CustomerRoomMap.find(_unit);
    if (it == gameManager.CustomerRoomMap.end() || it->second == nullptr)
        throw std::logic_error("a guest in a room state has no room");
    return *it->second;
}

}  // namespace Game::Level::Units::States
