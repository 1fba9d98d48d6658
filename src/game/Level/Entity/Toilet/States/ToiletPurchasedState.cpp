/*
 * Runs the cabins of a bought toilet block as a cycle between two conditions, each with its own
 * subscription. A cabin with paper listens for its guest leaving; a cabin without listens for a
 * finished delivery. Each handler first drops the subscription that fired, updates and saves the
 * visit count, sets the free flag in the controller, and then enters the fitting condition again.
 * Both handlers end by trying to send the next guest from the queue.
 */
#include "game/Level/Entity/Toilet/States/ToiletPurchasedState.h"

#include <memory>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Reception/LineController.h"
#include "game/Level/Entity/Toilet/ItemToiletCabineView.h"
#include "game/Level/Entity/Toilet/ItemToiletController.h"
#include "game/Level/Entity/Toilet/ToiletController.h"
#include "game/Level/Units/States/UnitWalkToCabineState.h"
#include "game/Level/Units/UnitController.h"

namespace Game::Level::Entity::Toilet::States {

void ToiletPurchasedState::Initialize() {
    auto& view = _toilet->View();
    view.HideWallsHiddenState();
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    // Nobody is inside a cabin when the block opens or the hotel is loaded, so paper alone decides.
    for (const auto& [cabine, isFree] : _toilet->CabinesMap()) {
        if (cabine->IsAvailable())
            SetCabineAvailable(cabine);
        else
            SetCabineUsed(cabine);
    }
    OnLvlChanged(_gameManager->Model.LoadLvl());
    _gameManager->LEVEL_CHANGED.Add({this, &ToiletPurchasedState::OnLvlChanged});
}

void ToiletPurchasedState::Dispose() {
    _gameManager->LEVEL_CHANGED.Remove({this, &ToiletPurchasedState::OnLvlChanged});
    // The cabins outlive this state: none may call back into it, and none stays in the registry.
    for (const auto& [cabine, isFree] : _toilet->CabinesMap()) {
        // A cabin holds one of the two subscriptions, depending on its paper; both are removed
        // without asking which.
        cabine->UNIT_LEFT_TOILET_CABINE.Remove({this, &ToiletPurchasedState::OnUnitLeftToiletCabine});
        cabine->ITEM_FINISHED.Remove({this, &ToiletPurchasedState::OnToiletPaperDelivered});
        _gameManager->RemoveItem(cabine);
    }
}

void ToiletPurchasedState::OnLvlChanged(int lvl) {
    auto& view = _toilet->View();
    if (auto* walls = view.OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

// Events carry the base type. Comparing addresses with the block's own cabins gives back the
// derived pointer without a cast, and a foreign spot or null ends in the exception.
ItemToiletController* ToiletPurchasedState::OwnCabine(Core::ItemController* item) const {
    for (const auto& [cabine, isFree] : _toilet->CabinesMap()) {
        if (cabine == item) return cabine;
    }
    throw std::invalid_argument("the spot is not a cabin of this block");
}

// Changes the look and the subscription only; the free flag belongs to the controller's method of
// the same name, which the handlers call separately.
void ToiletPurchasedState::SetCabineAvailable(ItemToiletController* item) {
    item->View->SetVisual(true, _toilet->Model().VisualIndex);
    item->UNIT_LEFT_TOILET_CABINE.Add({this, &ToiletPurchasedState::OnUnitLeftToiletCabine});
}

void ToiletPurchasedState::SetCabineUsed(ItemToiletController* item) {
    item->View->SetVisual(false, _toilet->Model().VisualIndex);
    auto& model = item->Model();
    // Both durations get the full flight time, so every delivery starts from the beginning.
    model.Duration = _config->ToiletPaperFlyTime;
    model.DurationNominal = _config->ToiletPaperFlyTime;
    model.SetChanged();
    // A cabin waiting for paper is a delivery spot for the player and the loaders.
    _gameManager->AddItem(item);
    item->ITEM_FINISHED.Add({this, &ToiletPurchasedState::OnToiletPaperDelivered});
}

void ToiletPurchasedState::OnUnitLeftToiletCabine(Core::ItemController* item) {
    ItemToiletController* cabine = OwnCabine(item);
    // Removed first because SetCabineAvailable adds it again; otherwise the next visit would be
    // booked twice.
    cabine->UNIT_LEFT_TOILET_CABINE.Remove({this, &ToiletPurchasedState::OnUnitLeftToiletCabine});
    auto& model = _toilet->Model();
    auto& saved = _gameManager->Model;
    _gameManager->Wallet.AddFee(model, model.StayFee);
    // With VisitsCountMax 3, a count going from 1 to 2 keeps the cabin open, and the step to 3
    // makes IsAvailable false and turns it into a delivery spot. The count is saved at once, so a
    // reload continues with the same supply.
    cabine->VisitsCount += 1;
    saved.SaveVisitsCount(cabine->ID, cabine->VisitsCount);
    _toilet->SetCabineAvailable(cabine, cabine->IsAvailable());
    if (cabine->IsAvailable())
        SetCabineAvailable(cabine);
    else
        SetCabineUsed(cabine);
    // The report's handler comes last: whatever it does, this visit is booked and the queue served.
    ToiletController* toilet = _toilet;
    CheckIfCustomerCanProceedToilet();
    toilet->ON_VISITED.Invoke(cabine);
}

void ToiletPurchasedState::OnToiletPaperDelivered(Core::ItemController* item) {
    ItemToiletController* cabine = OwnCabine(item);
    cabine->ITEM_FINISHED.Remove({this, &ToiletPurchasedState::OnToiletPaperDelivered});
    // Must come before the branch below, since SetCabineUsed may register the cabin again.
    _gameManager->RemoveItem(cabine);
    cabine->VisitsCount = 0;
    _gameManager->Model.SaveVisitsCount(cabine->ID, 0);
    // A supply that lasts no visit at all (VisitsCountMax 0) leaves the cabin waiting for the next.
    _toilet->SetCabineAvailable(cabine, cabine->IsAvailable());
    if (cabine->IsAvailable())
        SetCabineAvailable(cabine);
    else
        SetCabineUsed(cabine);
    CheckIfCustomerCanProceedToilet();
}

void ToiletPurchasedState::CheckIfCustomerCanProceedToilet() {
    Reception::LineController* line = _toilet->Line();
    Units::UnitController* customer = line->GetFirstCustomer();
    // Without a waiting guest or a free cabin nothing is changed; the next freed or resupplied
    // cabin tries again.
    if (customer == nullptr) return;
    ItemToiletController* cabine = _toilet->GetAvailableCabine();
    if (cabine == nullptr) return;
    // Guest and cabin are both known by now, so the guest leaves for a definite cabin before the
    // queue closes up.
    customer->SwitchToState(std::make_unique<Units::States::UnitWalkToCabineState>(_toilet, cabine));
    line->RearrangeCustomersLine();
}

}  // namespace Game::Level::Entity::Toilet::States
