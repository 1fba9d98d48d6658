/*
 * Requests the hotels list and sets the idle pose for the carried load, then lets the base state
 * take over the spot.
 */
#include "game/Level/Player/States/PlayerElevatorState.h"

#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Player::States {

void PlayerElevatorState::Initialize() {
    _gameManager->FireHotelsHudRequest();
    _player->View().Idle(_player->Model().Sex, CarriedCount(*_gameManager));
    PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::States
