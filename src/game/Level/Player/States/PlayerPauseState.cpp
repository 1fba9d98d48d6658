/*
 * Keeps the player in the idle pose for its carried count and polls the stick each tick; a touch
 * leads to the walk state.
 */
#include "game/Level/Player/States/PlayerPauseState.h"

#include <memory>

#include "game/Core/Timer.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerWalkState.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace Game::Level::Player::States {

// Entering without a spot search keeps a player who still stands on a spot from being put straight
// back on it.
void PlayerPauseState::Initialize() {
    _player->View().Idle(_player->Model().Sex, CarriedCount(*_gameManager));
    _timer->TICK.Add({this, &PlayerPauseState::OnTICK});
}

void PlayerPauseState::Dispose() {
    _timer->TICK.Remove({this, &PlayerPauseState::OnTICK});
}

void PlayerPauseState::OnTICK() {
    if (JoystickOf(*_gameView).IsTouched()) _player->SwitchToState(std::make_unique<PlayerWalkState>());
}

}  // namespace Game::Level::Player::States
