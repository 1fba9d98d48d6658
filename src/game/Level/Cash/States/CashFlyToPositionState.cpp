/*
 * Carries the pack in a straight line to a fixed end point while subscribed to the timer, then
 * leaves it to the derived state's OnEnd to decide what happens to the pack.
 */
#include "game/Level/Cash/States/CashFlyToPositionState.h"

#include <algorithm>

#include "engine/Scene/Transform.h"

namespace Game::Level::Cash::States {

void CashFlyToPositionState::Initialize() {
    _startPosition = _cash->Transform()->Position();
    _timer->TICK.Add({this, &CashFlyToPositionState::OnTick});
}

void CashFlyToPositionState::Dispose() {
    _timer->TICK.Remove({this, &CashFlyToPositionState::OnTick});
}

void CashFlyToPositionState::OnTick() {
    Engine::Scene::Transform& transform = *_cash->Transform();
    const float t = std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f);
    transform.SetPosition(_startPosition + (_endPosition - _startPosition) * t);
    _timeElapsed += _timer->DeltaTime();
    // The last stretch of up to 0.05 is closed by setting the exact end point. The test stays true
    // on later ticks, so OnEnd has to lead out of this state or it would run again.
    if (glm::distance(transform.Position(), _endPosition) <= 0.05f) {
        transform.SetPosition(_endPosition);
        // May end the pack's life; this state is not touched afterwards.
        OnEnd();
    }
}

}  // namespace Game::Level::Cash::States
