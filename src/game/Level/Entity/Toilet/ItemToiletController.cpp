#include "game/Level/Entity/Toilet/ItemToiletController.h"

#include <utility>

namespace Game::Level::Entity::Toilet {

ItemToiletController::ItemToiletController(Engine::Scene::Transform* transform, float radius,
                                           Core::ItemType type, std::string id, int area)
    : ItemController(transform, radius, type), ID(std::move(id)) {
    Area = area;
}

}  // namespace Game::Level::Entity::Toilet
