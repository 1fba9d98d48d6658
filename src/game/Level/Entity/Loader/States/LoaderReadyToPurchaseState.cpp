/*
 * Sells a loader to the player. Entering opens the buy spot and listens for the player on it; each
 * report tries a payment through the spot, and once PayPurchase returns true the loader goes idle
 * and the hire is announced.
 */
#include "game/Level/Entity/Loader/States/LoaderReadyToPurchaseState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderReadyToPurchaseState::Initialize() {
    _loader->Spot().OpenPurchase();
    _loader->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &LoaderReadyToPurchaseState::PlayerOnItem});
}

void LoaderReadyToPurchaseState::Dispose() {
    _loader->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &LoaderReadyToPurchaseState::PlayerOnItem});
    _loader->Spot().ClosePurchase();
}

void LoaderReadyToPurchaseState::PlayerOnItem(Core::ItemController* /*item*/) {
    if (!_loader->Spot().PayPurchase()) return;
    // The switch disposes this state; what follows uses only locals.
    LoaderController* loader = _loader;
    Managers::GameManager* gameManager = _gameManager;
    // Switches before the announcement, so whoever hears of the purchase finds the loader already
    // out of the for-sale state.
    loader->Idle();
    loader->FireStaffPurchased();
    Core::StaffSpot::AfterPaid(*gameManager);
}

}  // namespace Game::Level::Entity::Loader::States
