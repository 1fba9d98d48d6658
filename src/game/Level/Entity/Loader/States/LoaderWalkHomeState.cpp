/*
 * Turns reaching the start position into the controller's arrived-home event, raised through
 * FireArrivedHome.
 */
#include "game/Level/Entity/Loader/States/LoaderWalkHomeState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderWalkHomeState::OnReachDistance() {
    _loader->FireArrivedHome();
}

}  // namespace Game::Level::Entity::Loader::States
