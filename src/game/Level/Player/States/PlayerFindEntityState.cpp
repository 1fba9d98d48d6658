/*
 * Asks the game manager for the closest entity within the configured radius and hands its side to
 * the camera; with none in reach the sign is 0.
 */
#include "game/Level/Player/States/PlayerFindEntityState.h"

#include "game/Camera/CameraController.h"
#include "game/Config/GameConfig.h"
#include "game/Level/Core/EntityController.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Player::States {

void PlayerFindEntityState::OnSecondTick() {
    Core::EntityController* entity = _gameManager->FindClosestEntity(_config->EntityRadius);
    CameraOf(*_gameView).SetSign(entity ? entity->CameraAngleSign() : 0);
}

}  // namespace Game::Level::Player::States
