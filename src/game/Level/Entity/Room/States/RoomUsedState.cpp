/*
 * Turns each furniture spot into a cleaning job and waits for all of them. Initialize saves the
 * room as used, gives each spot its cleaning time and registers it; OnItemFinished takes finished
 * spots out one at a time. When none has time left, the room becomes available and ON_CLEANED is
 * fired.
 */
#include "game/Level/Entity/Room/States/RoomUsedState.h"

#include <algorithm>
#include <memory>

#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomUsedState::Initialize() {
    RoomUpdateState::Initialize();
    auto& model = _room->Model();
    // Saved on entry, so that a reload before the cleaning is done brings the room back dirty.
    _gameManager->Model.SavePlaceIsUsed(model.ID, true);
    _room->View().SetDarkLight(false);
    for (const auto& item : _room->Items()) {
        item->View().SetVisual(false, model.VisualIndex);
        item->Model().Duration = model.CleaningTime;
        item->Model().DurationNominal = model.CleaningTime;
        item->Model().SetChanged();
        _gameManager->AddItem(item.get());
        item->ITEM_FINISHED.Add({this, &RoomUsedState::OnItemFinished});
    }
    // A room without furniture has nothing to clean and would wait for ever.
    if (_room->Items().empty()) _room->SwitchToState(std::make_unique<RoomAvailableState>());
}

void RoomUsedState::Dispose() {
    RoomUpdateState::Dispose();
    // Goes over all spots, including those OnItemFinished has already taken out, so leaving
    // halfway through the cleaning also leaves no job behind.
    for (const auto& item : _room->Items()) {
        item->ITEM_FINISHED.Remove({this, &RoomUsedState::OnItemFinished});
        _gameManager->RemoveItem(item.get());
    }
}

// A spot is clean once its Duration is 0 or less: 0, 0 and 3 seconds left means not yet.
bool RoomUsedState::RoomCleaned() const {
    const auto& items = _room->Items();
    return std::all_of(items.begin(), items.end(),
                       [](const auto& item) { return item->Model().Duration <= 0.0f; });
}

void RoomUsedState::OnItemFinished(Core::ItemController* item) {
    item->ITEM_FINISHED.Remove({this, &RoomUsedState::OnItemFinished});
    // A cleaned spot is no longer work for anyone.
    _gameManager->RemoveItem(item);
    // The event passes a Core::ItemController, so the room's own entry with the same address is
    // looked up to reach its view.
    for (const auto& own : _room->Items()) {
        if (own.get() == item) own->View().SetVisual(true, _room->Model().VisualIndex);
    }
    if (!RoomCleaned()) return;
    // The switch disposes this state; the room outlives it.
    RoomController* room = _room;
    room->SwitchToState(std::make_unique<RoomAvailableState>());
    // Fired after the switch, so that listeners find the room already made available.
    room->ON_CLEANED.Invoke(room);
}

void RoomUsedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    for (const auto& item : _room->Items())
        item->View().SetVisual(item->Model().Duration <= 0.0f, visualIndex);
}

}  // namespace Game::Level::Entity::Room::States
