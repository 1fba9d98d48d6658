/*
 * Sells the area through its buy spot. Initialize() unlocks the model, shows the sign and hides
 * the floors and walls, then opens the spot; each PLAYER_ON_ITEM event makes one payment step
 * until the price is down to zero. The last step completes the purchase, announces it and moves to
 * AreaPurchasedState, and that switch also runs Dispose() here to close the spot.
 */
#include "game/Level/Entity/Area/States/AreaReadyToPurchaseState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Area/States/AreaPurchasedState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area::States {

void AreaReadyToPurchaseState::Initialize() {
    auto& spot = _area->ItemBuyUpdate();
    spot.Model().Duration = 1.0f;
    auto& model = _area->Model();
    model.IsLocked = false;
    model.SetChanged();
    auto& view = _area->View();
    if (auto* hud = view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    view.HideFloors();
    view.HideHidingWalls();
    view.HidePermanentWalls();
    spot.PLAYER_ON_ITEM.Add({this, &AreaReadyToPurchaseState::PlayerOnItem});
    _gameManager->AddItem(&spot);
}

void AreaReadyToPurchaseState::Dispose() {
    auto& spot = _area->ItemBuyUpdate();
    spot.PLAYER_ON_ITEM.Remove({this, &AreaReadyToPurchaseState::PlayerOnItem});
    _gameManager->RemoveItem(&spot);
}

void AreaReadyToPurchaseState::PlayerOnItem(Core::ItemController* /*item*/) {
    auto& model = _area->Model();
    auto* hud = _area->View().HudView();
    // Without a HUD, the position handed to PayStep() falls back to the area's own.
    const glm::vec3 signPosition =
        hud ? hud->GetTransform().Position() : _area->View().GetTransform().Position();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PricePurchase, signPosition)) return;
    // PricePurchase holds what is still owed: with 20 left the area waits for the next step, at 0
    // it goes on to complete.
    if (model.PricePurchase > 0) return;

    Core::EntityPayment::CompletePurchase(*_gameManager, model, _area->ItemBuyUpdate());
    // Neighbours drop their shared walls before this area shows its own.
    _gameManager->FireAreaPurchased(_area);
    // The manager outlives this state, which the switch below disposes.
    auto* gameManager = _gameManager;
    _area->SwitchToState(std::make_unique<AreaPurchasedState>());
    gameManager->FireTryShowInterstitial();
}

}  // namespace Game::Level::Entity::Area::States
