/*
 * Builds interactive spots and raises their events; every Fire method passes the spot itself, so a
 * listener can tell which one raised it.
 */
#include "game/Level/Core/ItemController.h"

#include <stdexcept>

#include "game/Level/Core/ItemView.h"

namespace Game::Level::Core {

ItemController::ItemController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type)
    : _transform(transform), _radius(radius), _type(type) {
    // Every search reads the spot's position, so a spot without one is a wiring fault.
    if (transform == nullptr) throw std::invalid_argument("an item needs a transform");
}

std::unique_ptr<ItemController> ItemController::ForView(const ItemView* view, float radius,
                                                        const std::string& owner, const char* what) {
    // This comes before the view is read below, so a missing view ends in a message naming its
    // place.
    if (view == nullptr) throw std::logic_error(owner + " has no " + what);
    return std::make_unique<ItemController>(&view->GetTransform(), radius, view->Type());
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

// With a step of 10, 7 gives 7 and 25 gives 10; zero or a negative amount comes back unchanged.
std::int64_t ItemController::GetAmount(std::int64_t cash) {
    return cash < _amountDefault ? cash : _amountDefault;
}

}  // namespace Game::Level::Core
