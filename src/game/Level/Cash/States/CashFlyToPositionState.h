#pragma once

#include <glm/glm.hpp>

#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/Level/Cash/States/CashState.h"

namespace Game::Level::Cash::States {

// A straight flight from where the pack is to a fixed point, over 0.3 s.
class CashFlyToPositionState : public CashState {
public:
    explicit CashFlyToPositionState(glm::vec3 endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;
    // Runs once the pack has landed on the end point.
    virtual void OnEnd() = 0;

protected:
    Game::Core::Timer* _timer = nullptr;
    BELLHOP_INJECT(CashState, &CashFlyToPositionState::_timer)

private:
    static constexpr float _flyTime = 0.3f;

    void OnTick();

    glm::vec3 _startPosition{0.0f};
    glm::vec3 _endPosition;
    float _timeElapsed = 0.0f;
};

}  // namespace Game::Level::Cash::States
