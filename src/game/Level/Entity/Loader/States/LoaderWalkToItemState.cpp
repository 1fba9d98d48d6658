/*
 * Turns reaching the cabin into the controller's arrived-to-item event, raised through
 * FireArrivedToItem.
 */
#include "game/Level/Entity/Loader/States/LoaderWalkToItemState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderWalkToItemState::OnReachDistance() {
    _loader->FireArrivedToItem();
}

}  // namespace Game::Level::Entity::Loader::States
