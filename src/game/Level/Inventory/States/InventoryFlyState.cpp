#include "game/Level/Inventory/States/InventoryFlyState.h"

#include <algorithm>

#include "game/Level/Inventory/InventoryView.h"

namespace Game::Level::Inventory::States {

void InventoryFlyState::Initialize() {
    _startPosition = _inventory->View()->Position();
    _timer->TICK.Add({this, &InventoryFlyState::OnTICK});
}

void InventoryFlyState::Dispose() {
    _timer->TICK.Remove({this, &InventoryFlyState::OnTICK});
}

void InventoryFlyState::OnTICK() {
    InventoryView& view = *_inventory->View();
    // A zero flight time lands at once rather than dividing by zero.
    const float u = _flyTime > 0.0f ? std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f) : 1.0f;
    view.SetPosition(_startPosition + (_endPosition - _startPosition) * u);
    _timeElapsed += _timer->DeltaTime();
    if (glm::distance(view.Position(), _endPosition) <= _arrivedDistance) {
        view.SetPosition(_endPosition);
        // The handler may end the item's life; nothing of this state is touched afterwards.
        _inventory->FireFlyEnd();
    }
}

}  // namespace Game::Level::Inventory::States
