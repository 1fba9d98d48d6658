/*
 * Sells the room through the spot that later also takes upgrade payments. While the player stands
 * on the spot, PlayerOnItem pays step by step; once the price is used up it completes the
 * purchase, moves the camera, grants progress and switches to RoomAvailableState. Level changes
 * only redraw the walls of the unbuilt room.
 */
#include "game/Level/Entity/Room/States/RoomReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/PlaceForSale.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomAvailableState.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Entity::Room::States {

void RoomReadyToPurchaseState::Initialize() {
    auto& spot = _room->ItemBuyUpdate();
    Core::PlaceForSale::Show(_room->View(), spot, _gameManager->Model.LoadLvl());
    spot.PLAYER_ON_ITEM.Add({this, &RoomReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
    _gameManager->LEVEL_CHANGED.Add({this, &RoomReadyToPurchaseState::OnLvlChanged});
}

void RoomReadyToPurchaseState::Dispose() {
    auto& spot = _room->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Remove({this, &RoomReadyToPurchaseState::PlayerOnItem});
    // The spot leaves the registry together with this state. RoomUpdateState::CheckIsUpdatable
    // adds it again only when an upgrade is offered.
    _gameManager->RemoveItem(&spot);
    _gameManager->LEVEL_CHANGED.Remove({this, &RoomReadyToPurchaseState::OnLvlChanged});
}

void RoomReadyToPurchaseState::OnLvlChanged(int lvl) {
    _room->View().UpdateWallsHiddenState(lvl);
}

void RoomReadyToPurchaseState::PlayerOnItem(Core::ItemController* item) {
    auto& model = _room->Model();
    const glm::vec3 signPosition = Core::PlaceForSale::SignPosition(_room->View());
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase, signPosition)) return;
    // A partial payment ends here. The steps below run only once PricePurchase is down to 0 or
    // less.
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _room->ItemBuyUpdate());
    Core::PlaceForSale::FocusCamera(_gameView, _room->Transform());
    // The progress reward starts from the player, or from the spot when there is no player. It is
    // fired before the switch because it still needs this state's members and the model.
    const glm::vec3 from =
        _gameManager->Player ? _gameManager->Player->Transform()->Position() : item->Transform()->Position();
    _gameManager->FireAddGameProgress(from, model.PurchaseProgressReward);
    // This state is disposed by the switch; what follows uses only locals.
    auto* gameManager = _gameManager;
    _room->SwitchToState(std::make_unique<RoomAvailableState>());
    Core::EntityPayment::PausePlayer(*gameManager);
    gameManager->FireTryShowInterstitial();
}

}  // namespace Game::Level::Entity::Room::States
