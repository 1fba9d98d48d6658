/*
 * Sets up one toilet cabin with its identifier and area, and hands its view a pointer to the
 * spot's own model. The visit counts and the stay duration keep their defaults until the owner of
 * the cabin fills them in.
 */
#include "game/Level/Entity/Toilet/ItemToiletController.h"

#include <stdexcept>
#include <utility>

#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"

namespace Game::Level::Entity::Toilet {

ItemToiletController::ItemToiletController(Engine::Scene::Transform* transform, float radius,
                                           Domain::ItemType type, ItemToiletCabineView* view, std::string id,
                                           int area)
    : ItemController(transform, radius, type), ID(std::move(id)), View(view) {
    // The message reads the member ID, since the parameter was moved from.
    if (view == nullptr) throw std::invalid_argument("cabin " + ID + " needs its view");
    view->SetModel(&Model());
    Area = area;
}

}  // namespace Game::Level::Entity::Toilet
