/*
 * Runs the hiring and upgrading of one staff member through a single spot. Opening a sale sets the
 * spot's Duration as an open flag, updates the sign and adds the spot to the game manager.
 * Payments then arrive step by step, and a step that brings the price in the model to zero
 * completes the deal. Price, level and progress targets are read from the shared model each time,
 * so nothing is cached here.
 */
#include "game/Level/Core/StaffSpot.h"

#include <utility>

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/EntityUpdatableController.h"
#include "game/Level/Core/EntityWithHudView.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Core/PlaceForSale.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Units/UnitView.h"
#include "game/Managers/GameManager.h"
#include "game/UI/GameView.h"

namespace Game::Level::Core {

StaffSpot::StaffSpot(Managers::GameManager& gameManager, UI::GameView* gameView, EntityModel& model,
                     ItemController& spot, EntityWithHudView& view, Units::UnitView& unit,
                     std::function<void()> playParticles)
    : _gameManager(gameManager),
      _gameView(gameView),
      _model(model),
      _spot(spot),
      _view(view),
      _unit(unit),
      _playParticles(std::move(playParticles)) {}

bool StaffSpot::IsAreaPurchased() const {
    const auto* area = _gameManager.FindArea(_model.Area);
    return area != nullptr && area->Model().IsPurchased;
}

bool StaffSpot::IsPurchasable(int progress) const {
    return EntityUpdatableController::IsPurchasable(IsAreaPurchased(), progress, _model.TargetPurchaseValue);
}

void StaffSpot::Hide() {
    _unit.Hide();
    if (auto* hud = _view.HudView()) hud->Owner().SetActive(false);
}

void StaffSpot::OpenPurchase() {
    // Open, so that the player's stay puts the spot back into the registry on leaving.
    _spot.Model().Duration = 1.0f;
    if (auto* hud = _view.HudView()) {
        hud->Owner().SetActive(true);
        hud->ReadyToPuchase();
    }
    _unit.Hide();
    _gameManager.AddItem(&_spot);
}

void StaffSpot::ClosePurchase() {
    _gameManager.RemoveItem(&_spot);
}

bool StaffSpot::PayPurchase() {
    // Without a sign, the view's own position serves as the payment's target.
    const glm::vec3 signPosition =
        _view.HudView() ? _view.HudView()->GetTransform().Position() : _view.GetTransform().Position();
    if (!EntityPayment::PayStep(_gameManager, _model, _model.PricePurchase, signPosition)) return false;
    // The price is read again after the step: while some of it is left, the hire stays open for a
    // later call.
    if (_model.PricePurchase > 0) return false;
    EntityPayment::CompletePurchase(_gameManager, _model, _spot);
    Celebrate();
    return true;
}

void StaffSpot::OpenUpdate() {
    if (auto* hud = _view.HudView()) hud->ReadyToUpdate();
    CheckIsUpdatable(_gameManager.Model.LoadProgress());
}

// Sign, Duration and registration are all set from one answer, so they cannot disagree. Repeated
// calls with the same progress reach the same state.
void StaffSpot::CheckIsUpdatable(int progress) {
    const bool updatable =
        EntityUpdatableController::IsUpdatable(_model.IsMaxed, progress, _model.TargetUpdateProgress);
    if (auto* hud = _view.HudView()) hud->Owner().SetActive(updatable);
    // Open only while an upgrade is offered: a player leaving an open spot puts it back in the
    // registry, and a spot that takes no money would hold whoever stands on it.
    _spot.Model().Duration = updatable ? 1.0f : 0.0f;
    if (updatable)
        _gameManager.AddItem(&_spot);
    else
        _gameManager.RemoveItem(&_spot);
}

void StaffSpot::PayUpdate() {
    if (!EntityPayment::IsUpdateOffered(_gameManager, _model)) return;
    const glm::vec3 signPosition =
        _view.HudView() ? _view.HudView()->GetTransform().Position() : _view.GetTransform().Position();
    if (!EntityPayment::PayStep(_gameManager, _model, _model.PriceUpdate, signPosition)) return;
    if (_model.PriceUpdate <= 0) {
        EntityPayment::CompleteUpdate(_gameManager, _model, _spot);
        // Completing the upgrade may change the target and the maxed flag, so the offer is worked
        // out again; at the last level this closes the spot.
        CheckIsUpdatable(_gameManager.Model.LoadProgress());
        Celebrate();
        AfterPaid(_gameManager);
    }
    // Reached after partial and complete steps alike, so observers hear of each accepted payment;
    // the early returns above skip it.
    _model.SetChanged();
}

void StaffSpot::AfterPaid(Managers::GameManager& gameManager) {
    EntityPayment::PausePlayer(gameManager);
    gameManager.FireTryShowInterstitial();
}

void StaffSpot::Celebrate() {
    // The callback may be empty, and calling an empty std::function throws.
    if (_playParticles) _playParticles();
    PlaceForSale::FocusCamera(_gameView, &_unit.Owner().GetTransform());
}

}  // namespace Game::Level::Core
