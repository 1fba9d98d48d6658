#include "game/Level/Cash/States/CashFlyToPositionState.h"

#include <algorithm>

#include "engine/Scene/Transform.h"
#include "game/Level/Cash/CashView.h"

namespace Game::Level::Cash::States {

namespace {
// How high a pack's picture rises over a flight into a pile or a sign.
constexpr float kArcHeight = 1.1f;
}  // namespace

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
    if (CashView* view = _cash->View()) view->ShowFlight(t, kArcHeight);
    _timeElapsed += _timer->DeltaTime();
    if (glm::distance(transform.Position(), _endPosition) <= 0.05f) {
        transform.SetPosition(_endPosition);
        if (CashView* view = _cash->View()) view->ShowFlight(1.0f, kArcHeight);
        // May end the pack's life; this state is not touched afterwards.
        OnEnd();
    }
}

}  // namespace Game::Level::Cash::States
