/*
 * Keeps the buy spot open for as long as the state lasts; each PLAYER_ON_ITEM tries a payment, and
 * the one that completes the purchase makes the cleaner idle.
 */
#include "game/Level/Entity/Cleaner/States/CleanerReadyToPurchaseState.h"

#include <memory>

#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerReadyToPurchaseState::Initialize() {
    _cleaner->Spot().OpenPurchase();
    _cleaner->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &CleanerReadyToPurchaseState::PlayerOnItem});
}

void CleanerReadyToPurchaseState::Dispose() {
    _cleaner->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &CleanerReadyToPurchaseState::PlayerOnItem});
    _cleaner->Spot().ClosePurchase();
}

void CleanerReadyToPurchaseState::PlayerOnItem(Core::ItemController* /*item*/) {
    // False keeps the state and its subscription, so the next event tries again.
    if (!_cleaner->Spot().PayPurchase()) return;
    // The switch disposes this state; what follows uses only locals.
    Managers::GameManager* gameManager = _gameManager;
    _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
    // Runs after the switch, when Dispose has already closed the purchase.
    Core::StaffSpot::AfterPaid(*gameManager);
}

}  // namespace Game::Level::Entity::Cleaner::States
