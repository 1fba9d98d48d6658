/*
 * Turns each request to rest or fly into a switch of the pack's own state machine; the states do
 * the moving. The pack reaches the scene through its borrowed view and reports its end through
 * REMOVE_CASH.
 */
#include "game/Level/Cash/CashController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Cash/CashView.h"
#include "game/Level/Cash/States/CashFlyToPileState.h"
#include "game/Level/Cash/States/CashFlyToPlayerState.h"
#include "game/Level/Cash/States/CashFlyToRemoveState.h"
#include "game/Level/Cash/States/CashIdleState.h"

namespace Game::Level::Cash {

// _injector is built from _context, so _context must stay declared before it in the class.
CashController::CashController(CashView* view, glm::vec3 startPosition, Game::Core::Inject::Context& context)
    : _view(view),
      _context(context),
      _injector(_context),
      _stateManager(std::make_unique<Game::Core::StateManager::StateManager<States::CashState>>()) {
    if (view == nullptr) throw std::invalid_argument("a pack needs its view");
    _view->GetTransform().SetPosition(startPosition);
    // Registered before the state machine is injected, so the pack is already in _context by then.
    _context.Install(this, &_injector);
    _stateManager->IsSendLogs = false;
    _injector.Inject(_stateManager.get());
}

// Defined here because the header only forward-declares StateManager, and unique_ptr needs the
// full type to delete it.
CashController::~CashController() = default;

Engine::Scene::Transform* CashController::Transform() const {
    return &_view->GetTransform();
}

Engine::Scene::Transform* CashController::Rotation() const {
    return _view->Rotation();
}

States::CashState* CashController::Current() const {
    return _stateManager->Current();
}

void CashController::Idle() {
    _stateManager->SwitchToState<States::CashIdleState>();
}

// The state is built by hand because it takes its target as a constructor argument.
void CashController::FlyToPile(glm::vec3 endPosition) {
    _stateManager->SwitchToState(std::make_unique<States::CashFlyToPileState>(endPosition));
}

void CashController::FlyToRemove(glm::vec3 endPosition) {
    _stateManager->SwitchToState(std::make_unique<States::CashFlyToRemoveState>(endPosition));
}

void CashController::FlyToPlayer() {
    _stateManager->SwitchToState<States::CashFlyToPlayerState>();
}

void CashController::FireRemoveCash() {
    REMOVE_CASH.Invoke(this);
}

// Ends the state machine only; the view is not given back here.
void CashController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace Game::Level::Cash
