#pragma once

#include <glm/glm.hpp>

#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Cash/States/CashState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Cash::States {

// Flies to the player's aim point, following the player as it moves, over 0.2 s; gone on arrival.
class CashFlyToPlayerState : public CashState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    static constexpr float _flyTime = 0.2f;

    void OnTick();

    Managers::GameManager* _gameManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(CashState, &CashFlyToPlayerState::_gameManager, &CashFlyToPlayerState::_timer)

    float _timeElapsed = 0.0f;
    glm::vec3 _startPosition{0.0f};
};

}  // namespace Game::Level::Cash::States
