/*
 * Ties the player's view, character model and state machine together. States are injected from the
 * controller's own context, and the state left current by a switch is named on the view. The model
 * is owned here while the view only points to it, so a character change rebinds the view and
 * destruction unbinds it.
 */
#include "game/Level/Player/PlayerController.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Core/TypeName.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerState.h"

namespace Game::Level::Player {

PlayerController::PlayerController(PlayerView* view, std::unique_ptr<PlayerModel> model,
                                   Game::Core::Inject::Context& context)
    : _view(view),
      _context(context),
      _injector(_context),
      _stateManager(std::make_unique<Game::Core::StateManager::StateManager<States::PlayerState>>()) {
    if (view == nullptr) throw std::invalid_argument("the player needs a view");
    // Nothing was held before, so the returned old model is empty and can be ignored.
    SetModel(std::move(model));
    _context.Install(this, &_injector);
    _stateManager->IsSendLogs = false;
    _injector.Inject(_stateManager.get());
}

PlayerController::~PlayerController() {
    // Unbind first: the view outlives the model it was showing.
    if (_view->Model() == _model.get()) _view->SetModel(nullptr);
}

States::PlayerState* PlayerController::CurrentState() const {
    return _stateManager->Current();
}

Engine::Scene::Transform* PlayerController::Transform() const {
    return &_view->GetTransform();
}

// The view is pointed at the new model before the swap, so the old one is already unbound when the
// caller receives it and may be dropped. A null model throws before anything changes.
std::unique_ptr<PlayerModel> PlayerController::SetModel(std::unique_ptr<PlayerModel> model) {
    if (!model) throw std::invalid_argument("the player needs a model");
    _view->SetModel(model.get());
    std::swap(_model, model);
    return model;
}

void PlayerController::SwitchToState(std::unique_ptr<States::PlayerState> state) {
    _stateManager->SwitchToState(std::move(state));
    // A state's entry may have switched on at once; name the one that stayed.
    if (auto* current = _stateManager->Current())
        _view->SetCurrentState(Game::Core::TypeName(typeid(*current)));
}

void PlayerController::FireIdle() {
    ON_IDLE.Invoke();
}

// Slots rise straight up in world space: with a height of 0.6, index 2 sits 1.2 above the holder.
glm::vec3 PlayerController::GetInventoryPosition(int index) const {
    return InventoryHolder()->Position() +
           glm::vec3(0.0f, static_cast<float>(index) * _inventoryHeight, 0.0f);
}

void PlayerController::Dispose() {
    _stateManager->Dispose();
}

Engine::Scene::Transform* PlayerController::InventoryHolder() const {
    return &_view->InventoryHolder();
}

}  // namespace Game::Level::Player
