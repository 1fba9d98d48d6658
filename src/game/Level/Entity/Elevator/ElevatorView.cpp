/*
 * Slides two optional doors between a closed and an open placement. Awake records where the scene
 * put them, and PlaceDoors later changes x while reusing the recorded y and z, so Awake has to run
 * before either door call.
 */
#include "game/Level/Entity/Elevator/ElevatorView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Entity::Elevator {

void ElevatorView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ElevatorView>("ElevatorView")
        .Inherit("PlaceWithWallsView")
        .Required("_config", &ElevatorView::_config)
        .Required("_showHudItemView", &ElevatorView::_showHudItemView)
        .Field("_leftDoor", &ElevatorView::_leftDoor)
        .Field("_rightDoor", &ElevatorView::_rightDoor);
}

void ElevatorView::Awake() {
    PlaceWithWallsView::Awake();
    if (_leftDoor) _leftDoorClosePosition = _leftDoor->GetTransform().LocalPosition();
    if (_rightDoor) _rightDoorClosePosition = _rightDoor->GetTransform().LocalPosition();
}

void ElevatorView::CloseDoor() {
    PlaceDoors(0.0f, 0.0f);
}

void ElevatorView::OpenDoor() {
    // The doors part symmetrically: the left one goes to local x -0.85 and the right one to 0.85.
    PlaceDoors(-_doorOpenXposition, _doorOpenXposition);
}

void ElevatorView::PlaceDoors(float leftX, float rightX) {
    // A door the scene does not name is skipped, and the other still moves.
    if (_leftDoor) {
        _leftDoor->GetTransform().SetLocalPosition(
            {leftX, _leftDoorClosePosition.y, _leftDoorClosePosition.z});
    }
    if (_rightDoor) {
        _rightDoor->GetTransform().SetLocalPosition(
            {rightX, _rightDoorClosePosition.y, _rightDoorClosePosition.z});
    }
}

}  // namespace Game::Level::Entity::Elevator
