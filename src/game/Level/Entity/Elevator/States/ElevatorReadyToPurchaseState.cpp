/*
 * Offers the elevator for sale and collects its price. Initialize() unlocks the model, shows the
 * purchase HUD and registers the buy spot; each PLAYER_ON_ITEM event then makes one payment step.
 * When nothing is left to pay, the handler completes the purchase and replaces this state with the
 * purchased one, whose start undoes the HUD shown here.
 */
#include "game/Level/Entity/Elevator/States/ElevatorReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/PlaceForSale.h"
#include "game/Level/Entity/Elevator/ElevatorController.h"
#include "game/Level/Entity/Elevator/States/ElevatorPurchasedState.h"

namespace Game::Level::Entity::Elevator::States {

void ElevatorReadyToPurchaseState::Initialize() {
    auto& spot = _elevator->BuyUpdateItem();
    spot.Model().Duration = 1.0f;
    auto& model = _elevator->Model();
    // Clears the lock that the waiting state sets; SetChanged() follows the write so that it
    // announces the new value.
    model.IsLocked = false;
    model.SetChanged();
    auto& view = _elevator->View();
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    view.CloseDoor();
    // Fits the walls to the current level now, as the subscription below covers only later
    // changes.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    spot.PLAYER_ON_ITEM.Add({this, &ElevatorReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
    _gameManager->LEVEL_CHANGED.Add({this, &ElevatorReadyToPurchaseState::OnLvlChanged});
}

// Undoes the two subscriptions and the spot's registration, so the spot no longer calls into a
// state that is gone.
void ElevatorReadyToPurchaseState::Dispose() {
    auto& spot = _elevator->BuyUpdateItem();
    spot.PLAYER_ON_ITEM.Remove({this, &ElevatorReadyToPurchaseState::PlayerOnItem});
    _gameManager->LEVEL_CHANGED.Remove({this, &ElevatorReadyToPurchaseState::OnLvlChanged});
    _gameManager->RemoveItem(&spot);
}

void ElevatorReadyToPurchaseState::OnLvlChanged(int lvl) {
    if (auto* walls = _elevator->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

// Runs once per payment step. If the step fails, or leaves for example 1 of the price unpaid, it
// returns and the sale stays open; only at 0 or below does it go on to complete the purchase.
void ElevatorReadyToPurchaseState::PlayerOnItem(Core::ItemController* /*item*/) {
    auto& model = _elevator->Model();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase,
                                      Core::PlaceForSale::SignPosition(_elevator->View())))
        return;
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _elevator->BuyUpdateItem());
    // Both outlive this state, which the switch below disposes.
    auto* gameManager = _gameManager;
    auto* elevator = _elevator;
    // Fired before the switch, so listeners run while the elevator is still in this state.
    gameManager->FireElevatorPurchased();
    elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
    // From here on only the local copies may be used, since members of this state can no longer be
    // relied on.
    Core::EntityPayment::PausePlayer(*gameManager);
    gameManager->FireTryShowInterstitial();
}

}  // namespace Game::Level::Entity::Elevator::States
