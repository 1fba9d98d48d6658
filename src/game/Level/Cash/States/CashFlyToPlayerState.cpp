/*
 * Moves a pack towards the player on each timer tick between Initialize and Dispose, which add and
 * remove the same handler.
 */
#include "game/Level/Cash/States/CashFlyToPlayerState.h"

#include <algorithm>

#include "engine/Scene/Transform.h"
#include "game/Level/Cash/CashView.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"

namespace Game::Level::Cash::States {

void CashFlyToPlayerState::Initialize() {
    // The state is reused by type: every flight starts afresh.
    _timeElapsed = 0.0f;
    _startPosition = _cash->Transform()->Position();
    _timer->TICK.Add({this, &CashFlyToPlayerState::OnTick});
}

void CashFlyToPlayerState::Dispose() {
    _timer->TICK.Remove({this, &CashFlyToPlayerState::OnTick});
}

void CashFlyToPlayerState::OnTick() {
    // Read anew each tick, so the line from the fixed start bends after a moving player.
    const glm::vec3 target = _gameManager->Player->View().AimPosition();
    // Clamped, so from 0.2 s on the pack sits on the target itself and the distance test below
    // must pass.
    const float t = std::clamp(_timeElapsed / _flyTime, 0.0f, 1.0f);
    Engine::Scene::Transform& transform = *_cash->Transform();
    transform.SetPosition(_startPosition + (target - _startPosition) * t);
    if (CashView* view = _cash->View()) view->ShowFlight(t, 0.9f);
    _timeElapsed += _timer->DeltaTime();
    // Stays last, as the call may end the pack's life and this state with it.
    if (glm::distance(transform.Position(), target) <= 0.05f) _cash->FireRemoveCash();
}

}  // namespace Game::Level::Cash::States
