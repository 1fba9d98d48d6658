/*
 * Links the desk's fill bar to the desk's own item model, which the base constructor has already
 * set up; a null bar is skipped.
 */
#include "game/Level/Entity/Reception/ItemReceptionController.h"

namespace Game::Level::Entity::Reception {

ItemReceptionController::ItemReceptionController(Engine::Scene::Transform* transform, float radius,
                                                 Domain::ItemType type, Core::ItemFillBarView* view)
    : ItemController(transform, radius, type), _view(view) {
    if (_view) _view->SetModel(&Model());
}

}  // namespace Game::Level::Entity::Reception
