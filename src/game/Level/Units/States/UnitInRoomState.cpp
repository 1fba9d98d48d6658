/*
 * Puts a guest to bed for the length of the room's stay and then sends it on. Initialize lays the
 * body on the bed and starts the countdown, OnTick runs it down, and LeaveRoom chooses the next
 * state: a toilet cabin, a place in the toilet's line, or the way out. Dispose puts the body back
 * as it was.
 */
#include "game/Level/Units/States/UnitInRoomState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/RoomView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Units/States/UnitWalkState.h"
#include "game/Level/Units/States/UnitWalkToCabineState.h"
#include "game/Level/Units/States/UnitWalkToRemoveState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

void UnitInRoomState::Initialize() {
    _room = &CustomerRoom(*_gameManager);
    // The countdown runs on the state's own value, so the room's model keeps the full duration for
    // the next guest.
    _stayDuration = _room->Model().StayDuration;
    UnitView& view = _unit->View();
    const Entity::Room::RoomView& roomView = _room->View();
    const Engine::Scene::GameObject* bed = roomView._customerPosition.Get();
    view.SetAgentEnabled(false);
    // The body lies on the bed, away from where the guest stands.
    view.SetSolid(false);
    // Without a bed object the guest takes the rotation of the room itself.
    view.SetEuler(bed ? bed->GetTransform().EulerAngles() : roomView.GetTransform().EulerAngles());
    Engine::Scene::Transform& body = view.LocalTransform();
    // Kept for Dispose, since the next line shifts the body along its local z axis by the sleep
    // distance.
    _initLocalPosition = body.LocalPosition();
    body.SetLocalPosition({0.0f, 0.0f, _unitSleepDistance});
    view.Sleep();
    _sleeping = true;
    _timer->TICK.Add({this, &UnitInRoomState::OnTick});
}

void UnitInRoomState::Dispose() {
    // The flag is set at the end of Initialize, so a second Dispose, or one without Initialize,
    // does not move the body to a position that was not saved.
    if (!_sleeping) return;
    _sleeping = false;
    _unit->View().LocalTransform().SetLocalPosition(_initLocalPosition);
    _unit->View().SetSolid(true);
    _timer->TICK.Remove({this, &UnitInRoomState::OnTick});
}

void UnitInRoomState::OnTick() {
    _stayDuration -= _timer->DeltaTime();
    // Zero already ends the stay: 2 seconds at 0.5 a tick leaves on the fourth tick.
    if (_stayDuration > 0.0f) return;
    LeaveRoom();
}

void UnitInRoomState::LeaveRoom() {
    // The guest gives up its room entry first, whichever way it goes next.
    _gameManager->CustomerRoomMap.erase(_unit);
    Entity::Toilet::ToiletController* toilet = _gameManager->FindToilet(_unit->Area);
    if (toilet) {
        if (Entity::Toilet::ItemToiletController* cabine = toilet->GetAvailableCabine()) {
            _unit->SwitchToState(std::make_unique<UnitWalkToCabineState>(toilet, cabine));
            return;
        }
        Entity::Reception::LineController* line = toilet->Line();
        if (Engine::Scene::Transform* place = line ? line->GetAvailablePlace() : nullptr) {
            // The place is assigned to the guest before the walk starts, not on arrival.
            line->SetUnit(place, _unit);
            _unit->SwitchToState(std::make_unique<UnitWalkState>(place->Position()));
            return;
        }
    }
    // Reached when the area has no toilet, or when neither a cabin nor a place in line is free.
    _unit->SwitchToState(std::make_unique<UnitWalkToRemoveState>(_levelView->UnitSpawnPoint()));
}

}  // namespace Game::Level::Units::States
