/*
 * Picks the cleaner's first state from its purchase flag, its area and the hotel progress, then
 * leaves at once.
 */
#include "game/Level/Entity/Cleaner/States/CleanerInitializeState.h"

#include <memory>

#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerHiddenState.h"
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"
#include "game/Level/Entity/Cleaner/States/CleanerReadyToPurchaseState.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerInitializeState::Initialize() {
    auto& spot = _cleaner->Spot();
    // Both must hold: a cleaner marked purchased in an area that is not falls through to the
    // IsPurchasable test, and from there possibly to hidden.
    if (_cleaner->Model().IsPurchased && spot.IsAreaPurchased())
        _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
    else if (spot.IsPurchasable(_gameManager->Model.LoadProgress()))
        _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
    else
        _cleaner->SwitchToState(std::make_unique<CleanerHiddenState>());
}

}  // namespace Game::Level::Entity::Cleaner::States
