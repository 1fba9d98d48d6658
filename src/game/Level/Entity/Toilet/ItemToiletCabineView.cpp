/*
 * Turns a cabin's door at once or after a wait. The wait lives on the timer's TICK event, and
 * _timer is set just while one is running, so it also serves as the pending flag.
 */
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"

#include "engine/Scene/GameObject.h"

namespace Game::Level::Entity::Toilet {

void ItemToiletCabineView::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<ItemToiletCabineView>("ItemToiletCabineView")
        .Inherit("ItemAimView")
        .Field("_unitAngle", &ItemToiletCabineView::_unitAngle)
        .Field("_unitAnimationType", &ItemToiletCabineView::_unitAnimationType)
        .Field("_door", &ItemToiletCabineView::_door);
}

void ItemToiletCabineView::OpenDoor() {
    StopWaiting();
    if (_door) _door->GetTransform().SetLocalEulerAngles({0.0f, _opneAngle, 0.0f});
}

void ItemToiletCabineView::CloseDoor() {
    StopWaiting();
    if (_door) _door->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void ItemToiletCabineView::CloseDoorWithDelay(Game::Core::Timer& timer) {
    // Ends an earlier wait first; a second subscription would count each tick twice.
    StopWaiting();
    _timer = &timer;
    _closeIn = _closeDoorDelay;
    _timer->TICK.Add({this, &ItemToiletCabineView::OnTick});
}

void ItemToiletCabineView::OnTick() {
    _closeIn -= _timer->DeltaTime();
    // CloseDoor also ends the wait. With ticks of 0.5 seconds the delay of 2 runs out on the
    // fourth.
    if (_closeIn <= 0.0f) CloseDoor();
}

void ItemToiletCabineView::StopWaiting() {
    if (!_timer) return;
    _timer->TICK.Remove({this, &ItemToiletCabineView::OnTick});
    _timer = nullptr;
}

void ItemToiletCabineView::OnReleaseResources() {
    // Without this the timer would go on calling a view that has been released.
    StopWaiting();
    ItemAimView::OnReleaseResources();
}

}  // namespace Game::Level::Entity::Toilet
