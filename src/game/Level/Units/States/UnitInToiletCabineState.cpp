/*
 * Holds a guest inside a cabin for the cabin's StayDuration and then sends it out. Initialize
 * poses the guest and subscribes OnTick, which counts the stay down, works the door, reports the
 * departure on the cabin and switches to the walk toward the spawn point.
 */
#include "game/Level/Units/States/UnitInToiletCabineState.h"

#include <memory>
#include <stdexcept>

#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Units/States/UnitWalkToRemoveState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Units::States {

UnitInToiletCabineState::UnitInToiletCabineState(Entity::Toilet::ItemToiletController* cabine)
    : _cabine(cabine) {
    if (cabine == nullptr) throw std::invalid_argument("a guest uses a cabin");
}

void UnitInToiletCabineState::Initialize() {
    // Copied, so each guest counts down its own stay: 3.0 with ticks of 0.5 ends on the sixth
    // tick, when exactly 0 is left.
    _toiletDuration = _cabine->StayDuration;
    UnitView& view = _unit->View();
    Entity::Toilet::ItemToiletCabineView* cabineView = _cabine->View;
    if (cabineView) cabineView->CloseDoor();
    // The agent stays off for the whole stay; the walk out turns it on again through
    // SetDestination.
    view.SetAgentEnabled(false);
    view.Service(cabineView ? static_cast<AnimationType>(cabineView->UnitAnimationType())
                            : AnimationType::Toilet);
    view.SetEuler({0.0f, cabineView ? cabineView->UnitAngle() : 0.0f, 0.0f});
    _inside = true;
    _timer->TICK.Add({this, &UnitInToiletCabineState::OnTick});
}

void UnitInToiletCabineState::Dispose() {
    // The flag makes a Dispose before Initialize, or a second one, harmless.
    if (!_inside) return;
    _inside = false;
    _timer->TICK.Remove({this, &UnitInToiletCabineState::OnTick});
}

void UnitInToiletCabineState::OnTick() {
    _toiletDuration -= _timer->DeltaTime();
    if (_toiletDuration > 0.0f) return;
    if (Entity::Toilet::ItemToiletCabineView* cabineView = _cabine->View) {
        cabineView->OpenDoor();
        cabineView->CloseDoorWithDelay(*_timer);
    }
    _cabine->FireUnitLeftToiletCabine();
    // Kept last, because the switch replaces this state and its members should not be used
    // afterwards.
    _unit->SwitchToState(std::make_unique<UnitWalkToRemoveState>(_levelView->UnitSpawnPoint()));
}

}  // namespace Game::Level::Units::States
