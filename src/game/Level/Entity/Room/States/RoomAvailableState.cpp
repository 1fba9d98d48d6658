/*
 * Makes a bought room free again on top of the shared RoomUpdateState setup: it clears the saved
 * used flag, marks the room available, turns the dimmed light off and shows all furniture as
 * clean.
 */
#include "game/Level/Entity/Room/States/RoomAvailableState.h"

#include "game/Level/Entity/Room/RoomController.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomAvailableState::Initialize() {
    RoomUpdateState::Initialize();
    // RoomInitializeState reads this flag, so a reload brings the room back as free.
    _gameManager->Model.SavePlaceIsUsed(_room->Model().ID, false);
    _room->SetAvailable(true);
    _room->View().SetDarkLight(false);
    for (const auto& item : _room->Items()) item->View().SetVisual(true, _room->Model().VisualIndex);
}

void RoomAvailableState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    for (const auto& item : _room->Items()) item->View().SetVisual(true, visualIndex);
}

}  // namespace Game::Level::Entity::Room::States
