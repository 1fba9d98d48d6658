#include "game/Level/Core/ItemController.h"

#include <stdexcept>

namespace Game::Level::Core {

ItemController::ItemController(Engine::Scene::Transform* transform, float radius, ItemType type)
    : _transform(transform), _radius(radius), _type(type) {
    // Every search reads the spot's position, so a spot without one is a wiring fault.
    if (transform == nullptr) throw std::invalid_argument("an item needs a transform");
}

void ItemController::FireItemFinished() {
    ITEM_FINISHED.Invoke(this);
}

void ItemController::FirePlayerOnItem() {
    PLAYER_ON_ITEM.Invoke(this);
}

void ItemController::FireUnitLeftToiletCabine() {
    UNIT_LEFT_TOILET_CABINE.Invoke(this);
}

std::int64_t ItemController::GetAmount(std::int64_t cash) {
    return cash < _amountDefault ? cash : _amountDefault;
}

}  // namespace Game::Level::Core
