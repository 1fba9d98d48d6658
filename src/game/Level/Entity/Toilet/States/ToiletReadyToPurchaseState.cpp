/*
 * Sells the block through its buy spot. While the state is active the spot is registered and each
 * PLAYER_ON_ITEM event tries one payment step; when nothing is left to pay, the purchase is
 * completed, the progress reward is sent and the block switches to ToiletPurchasedState. Dispose
 * takes back the registration and both subscriptions.
 */
#include "game/Level/Entity/Toilet/States/ToiletReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/PlaceForSale.h"
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Player/PlayerController.h"

namespace Game::Level::Entity::Toilet::States {

void ToiletReadyToPurchaseState::Initialize() {
    auto& spot = _toilet->ItemBuyUpdate();
    Core::PlaceForSale::Show(_toilet->View(), spot, _gameManager->Model.LoadLvl());
    spot.PLAYER_ON_ITEM.Add({this, &ToiletReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
    _gameManager->LEVEL_CHANGED.Add({this, &ToiletReadyToPurchaseState::OnLvlChanged});
}

void ToiletReadyToPurchaseState::Dispose() {
    auto& spot = _toilet->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Remove({this, &ToiletReadyToPurchaseState::PlayerOnItem});
    _gameManager->RemoveItem(&spot);
    _gameManager->LEVEL_CHANGED.Remove({this, &ToiletReadyToPurchaseState::OnLvlChanged});
}

void ToiletReadyToPurchaseState::OnLvlChanged(int lvl) {
    // The block is still unbuilt here, so it is the placeholder walls that follow the level.
    _toilet->View().UpdateWallsHiddenState(lvl);
}

void ToiletReadyToPurchaseState::PlayerOnItem(Core::ItemController* item) {
    auto& model = _toilet->Model();
    const glm::vec3 signPosition = Core::PlaceForSale::SignPosition(_toilet->View());
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase, signPosition)) return;
    // PricePurchase serves as the amount still due. If 100 is due and a step pays 40, 60 remains
    // and the method returns; the lines below run only once it is down to 0.
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _toilet->ItemBuyUpdate());
    Core::PlaceForSale::FocusCamera(_gameView, _toilet->Transform());
    // The reward starts from the player, or from the buy spot when there is no player object.
    const glm::vec3 from =
        _gameManager->Player ? _gameManager->Player->Transform()->Position() : item->Transform()->Position();
    _gameManager->FireAddGameProgress(from, model.PurchaseProgressReward);
    // This state is disposed by the switch; what follows uses only locals. Unlike a room, the
    // player walks on.
    auto* gameManager = _gameManager;
    _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
    gameManager->FireTryShowInterstitial();
}

}  // namespace Game::Level::Entity::Toilet::States
