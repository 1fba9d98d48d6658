/*
 * Hands over to the controller on reaching the store; ArrivedToUtility decides what follows.
 */
#include "game/Level/Entity/Loader/States/LoaderWalkToUtilityState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderWalkToUtilityState::OnReachDistance() {
    _loader->ArrivedToUtility();
}

}  // namespace Game::Level::Entity::Loader::States
