#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Player/States/PlayerState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Player::States {

// Holds the player after a purchase, an upgrade or a refused spot until the stick is touched again.
// Unlike idle it neither raises ON_IDLE nor looks for spots.
class PlayerPauseState : public PlayerState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnTICK();

    UI::GameView* _gameView = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    BELLHOP_INJECT(PlayerState, &PlayerPauseState::_gameView, &PlayerPauseState::_timer,
                   &PlayerPauseState::_gameManager)
};

}  // namespace Game::Level::Player::States
