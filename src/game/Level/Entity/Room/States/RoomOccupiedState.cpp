/*
 * Counts a guest's stay down on the timer's ticks, then books the fee and hands the room to the
 * used state. The upgrade offer of the base class keeps running meanwhile.
 */
#include "game/Level/Entity/Room/States/RoomOccupiedState.h"

#include <memory>

#include "game/Core/Timer.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomUsedState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomOccupiedState::Initialize() {
    RoomUpdateState::Initialize();
    _stayDuration = _room->Model().StayDuration;
    _room->View().SetDarkLight(true);
    _timer->TICK.Add({this, &RoomOccupiedState::OnTick});
}

void RoomOccupiedState::Dispose() {
    _timer->TICK.Remove({this, &RoomOccupiedState::OnTick});
    RoomUpdateState::Dispose();
}

// The stay ends on the first tick that brings the rest to zero or below: 1.0 second with ticks of
// 0.4 ends on the third. The fee is booked before the switch, and nothing here touches the state
// after it.
void RoomOccupiedState::OnTick() {
    _stayDuration -= _timer->DeltaTime();
    if (_stayDuration > 0.0f) return;
    auto& model = _room->Model();
    _gameManager->Wallet.AddFee(model, model.StayFee);
    _room->SwitchToState(std::make_unique<RoomUsedState>());
}

void RoomOccupiedState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
    for (const auto& item : _room->Items()) item->View().SetVisual(true, visualIndex);
}

}  // namespace Game::Level::Entity::Room::States
