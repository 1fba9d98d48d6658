/*
 * Runs one supply item's life as a state machine: idle while it is held, flying while it travels.
 * A flight moves the view on timer ticks and reports its landing through FireFlyEnd, after which a
 * handler picks the next step. The item does not give its view back itself; it only raises
 * ON_REMOVE.
 */
#include "game/Level/Inventory/InventoryController.h"

#include <stdexcept>

#include "game/Core/StateManager/StateManager.h"
#include "game/Level/Inventory/InventoryView.h"
#include "game/Level/Inventory/States/InventoryFlyState.h"
#include "game/Level/Inventory/States/InventoryIdleState.h"

namespace Game::Level::Inventory {

InventoryController::InventoryController(InventoryView* view, Domain::InventoryType type,
                                         Game::Core::Inject::Context& context)
    : _view(view),
      _type(type),
      _context(context),
      _injector(_context),
      _stateManager(std::make_unique<Game::Core::StateManager::StateManager<States::InventoryState>>()) {
    if (view == nullptr) throw std::invalid_argument("a supply item needs its view");
    _context.Install(this, &_injector);
    // Supplies change state on every pick-up and delivery: silent like every controller's.
    _stateManager->IsSendLogs = false;
    _injector.Inject(_stateManager.get());
}

// Defined here because the header only forward declares the state manager, and deleting it needs
// the full type.
InventoryController::~InventoryController() = default;

States::InventoryState* InventoryController::CurrentState() const {
    return _stateManager->Current();
}

// Each call makes a fresh state, so a flight starts from the view's present position with no time
// elapsed; with a `flyTime` of 0.5 the item is halfway at 0.25 elapsed seconds.
void InventoryController::Fly(glm::vec3 endPosition, float flyTime) {
    _stateManager->SwitchToState(std::make_unique<States::InventoryFlyState>(endPosition, flyTime));
}

void InventoryController::Idle() {
    _stateManager->SwitchToState(std::make_unique<States::InventoryIdleState>());
}

void InventoryController::FireFlyEnd() {
    ON_FLY_END.Invoke(this);
}

void InventoryController::FireRemove() {
    ON_REMOVE.Invoke(this);
}

void InventoryController::Dispose() {
    _stateManager->Dispose();
}

}  // namespace Game::Level::Inventory
