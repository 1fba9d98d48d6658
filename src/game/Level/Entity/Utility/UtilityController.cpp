/*
 * Sets up the supply store from its view: an injection context of its own, a model, a lookup of
 * spots by supply kind and a state machine. The states then decide whether the store shows, and
 * they reach it through that context. After construction this class only hands out its parts and
 * switches or leaves states.
 */
#include "game/Level/Entity/Utility/UtilityController.h"

#include <stdexcept>
#include <string>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Utility/States/UtilityInitializeState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Utility {

UtilityController::UtilityController(UtilityView* view, Game::Core::Inject::Context& context) : _view(view) {
    if (view == nullptr) throw std::invalid_argument("the supply store needs its view");
    _cameraAngleSign = view->Sign();
    _context = std::make_unique<Game::Core::Inject::Context>(context);
    _injector = std::make_unique<Game::Core::Inject::Injector>(*_context);
    // Installed before the first state is made, since a state's `_utility` is filled from this
    // context.
    _context->Install(this);
    _context->Install(_injector.get());
    _stateManager = std::make_unique<Game::Core::StateManager::StateManager<States::UtilityState>>();
    _stateManager->IsSendLogs = false;
    _injector->Inject(_stateManager.get());

    auto& gameManager = context.Get<Managers::GameManager>();
    const std::string id = Domain::GameModel::GenerateEntityID(gameManager.Model.Hotel, view->Type(), 0);
    view->Owner().SetName(id);
    _model = std::make_unique<UtilityModel>(id, 0, view->Type(), view->Config());

    for (const auto& item : view->Items()) {
        if (!item) throw std::logic_error("supply store " + id + " has an empty spot entry");
        // A repeated kind leaves the map unchanged and yields false, so the second spot is
        // reported instead of silently dropped.
        if (!_itemsMap.emplace(item->Inventory(), item.Get()).second)
            throw std::logic_error("supply store " + id + " has two spots for " +
                                   std::string(Domain::ToString(item->Inventory())));
    }

    // Last, because the states' purchase check reads the model's area and target.
    SwitchToState(std::make_unique<States::UtilityInitializeState>());
}

UtilityController::~UtilityController() {
    // Leaves the state while the model and the other members it may use still exist.
    Dispose();
}

Engine::Scene::Transform* UtilityController::Transform() const {
    return &_view->GetTransform();
}

void UtilityController::SwitchToState(std::unique_ptr<States::UtilityState> state) {
    _stateManager->SwitchToState(std::move(state));
}

void UtilityController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace Game::Level::Entity::Utility
