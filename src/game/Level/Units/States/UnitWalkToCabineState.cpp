/*
 * Adds a reservation and a door trigger to the base walk. The constructor derives the target from
 * the cabin, and Initialize starts the walk and marks the cabin taken. Two tick handlers then run
 * side by side: the base one watches for arrival, this one for the door distance. Arrival switches
 * the guest to the state that uses the cabin.
 */
#include "game/Level/Units/States/UnitWalkToCabineState.h"

#include <memory>
#include <stdexcept>

#include "engine/Scene/Transform.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Units/States/UnitInToiletCabineState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

namespace {

// Called from the initializer list, so a null item or one of another type throws before the
// constructor body reads the cabin; dynamic_cast gives null for both.
Entity::Toilet::ItemToiletController* RequireCabine(Core::ItemController* item) {
    auto* cabine = dynamic_cast<Entity::Toilet::ItemToiletController*>(item);
    if (cabine == nullptr) throw std::invalid_argument("a guest can only walk to a toilet cabin");
    return cabine;
}

}  // namespace

UnitWalkToCabineState::UnitWalkToCabineState(Entity::Toilet::ToiletController* toilet,
                                             Core::ItemController* item)
    : _toilet(toilet), _cabine(RequireCabine(item)) {
    if (toilet == nullptr) throw std::invalid_argument("a guest walks to a cabin of a toilet block");
    const glm::vec3 position =
        _cabine->View ? _cabine->View->CustomerPosition() : _cabine->Transform()->Position();
    // The floor at the cabins is at height 0.
    _endPosition = {position.x, 0.0f, position.z};
}

void UnitWalkToCabineState::Initialize() {
    StartWalk();
    _toilet->SetCabineAvailable(_cabine, false);
    _waitingForDoor = true;
    _timer->TICK.Add({this, &UnitWalkToCabineState::OnDoorTick});
}

void UnitWalkToCabineState::Dispose() {
    UnitWalkState::Dispose();
    // The base call has dropped the arrival tick. The door tick may already be gone, since
    // OnDoorTick unsubscribes itself after opening.
    if (!_waitingForDoor) return;
    _waitingForDoor = false;
    _timer->TICK.Remove({this, &UnitWalkToCabineState::OnDoorTick});
}

void UnitWalkToCabineState::OnDoorTick() {
    // At a distance of 3 the door stays as it is; at 2 or less it opens, once per walk.
    if (glm::distance(_unit->View().Position(), _endPosition) > _openDoorDistance) return;
    if (_cabine->View) _cabine->View->OpenDoor();
    _waitingForDoor = false;
    _timer->TICK.Remove({this, &UnitWalkToCabineState::OnDoorTick});
}

void UnitWalkToCabineState::OnReachDistance() {
    _unit->SwitchToState(std::make_unique<UnitInToiletCabineState>(_cabine));
}

}  // namespace Game::Level::Units::States
