/*
 * Ties one furniture spot to its view, which is handed a pointer to the spot's own model when the
 * spot is built.
 */
#include "game/Level/Entity/Room/ItemRoomController.h"

#include <stdexcept>

namespace Game::Level::Entity::Room {

ItemRoomController::ItemRoomController(Engine::Scene::Transform* transform, float radius, Domain::ItemType type,
                                       Core::ItemReusableView* view, int area)
    : ItemController(transform, radius, type), _view(view) {
    // The base class is already built here; the check has to come before the first use of the
    // pointer.
    if (view == nullptr) throw std::invalid_argument("a furniture spot needs its view");
    view->SetModel(&Model());
    Area = area;
}

}  // namespace Game::Level::Entity::Room
