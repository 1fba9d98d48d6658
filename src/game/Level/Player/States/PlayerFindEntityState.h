#pragma once

#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Player/States/PlayerState.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Player::States {

// Idle and walking: once a second the camera turns to the side of the nearest entity.
class PlayerFindEntityState : public PlayerState {
public:
    virtual void OnSecondTick();

protected:
    Game::Core::Timer* _timer = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Config::GameConfig* _config = nullptr;
    BELLHOP_INJECT(PlayerState, &PlayerFindEntityState::_timer, &PlayerFindEntityState::_gameManager,
                   &PlayerFindEntityState::_gameView, &PlayerFindEntityState::_config)
};

}  // namespace Game::Level::Player::States
