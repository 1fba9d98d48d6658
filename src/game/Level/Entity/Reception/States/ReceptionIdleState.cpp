/*
 * Sells the reception's upgrades. Entry and every progress change decide whether the next level is
 * on offer, which shows the HUD and registers the buy spot, or hides and removes them. Each report
 * of the player on the spot pays one step, and the step that settles the price completes the
 * upgrade and decides anew for the level after it.
 */
#include "game/Level/Entity/Reception/States/ReceptionIdleState.h"

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Core/EntityUpdatableController.h"
#include "game/Level/Core/PlaceForSale.h"
#include "game/Level/Entity/Reception/ReceptionController.h"

namespace Game::Level::Entity::Reception::States {

void ReceptionIdleState::Initialize() {
    // Checked by hand once, because PROGRESS_CHANGED only tells of later changes.
    CheckIsUpdatable(_gameManager->Model.LoadProgress());
    _reception->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &ReceptionIdleState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Add({this, &ReceptionIdleState::CheckIsUpdatable});
    _subscribed = true;
}

void ReceptionIdleState::Dispose() {
    // Makes a repeated Dispose harmless, as well as one before Initialize, when there is nothing
    // to remove.
    if (!_subscribed) return;
    _subscribed = false;
    _reception->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &ReceptionIdleState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Remove({this, &ReceptionIdleState::CheckIsUpdatable});
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
    ReceptionModel& model = _reception->Model();
    const bool updatable =
        Core::EntityUpdatableController::IsUpdatable(model.IsMaxed, progress, model.TargetUpdateProgress);
    Core::EntityHudView* hud = _reception->View().HudView();
    if (hud) hud->Owner().SetActive(updatable);
    Core::ItemController& spot = _reception->ItemBuyUpdate();
    if (!updatable) {
        // Also reached when the spot was never added, for example on entry with too little
        // progress.
        _gameManager->RemoveItem(&spot);
        return;
    }
    spot.Model().Duration = 1.0f;
    _gameManager->AddItem(&spot);
    if (hud) hud->ReadyToUpdate();
}

void ReceptionIdleState::PlayerOnItem(Core::ItemController* /*item*/) {
    ReceptionModel& model = _reception->Model();
    if (!Core::EntityPayment::IsUpdateOffered(*_gameManager, model)) return;
    Core::EntityHudView* hud = _reception->View().HudView();
    // Without a HUD the payment flies to the reception itself.
    const glm::vec3 flyTo = hud ? hud->GetTransform().Position() : _reception->Transform()->Position();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PriceUpdate, flyTo)) return;
    // PriceUpdate is read as the amount still owed: above 0 the upgrade waits for further steps,
    // at 0 or less it completes.
    if (model.PriceUpdate > 0) return;
    CompleteUpgrade();
}

void ReceptionIdleState::CompleteUpgrade() {
    ReceptionModel& model = _reception->Model();
    Core::EntityPayment::CompleteUpdate(*_gameManager, model, _reception->ItemBuyUpdate());
    // Has to follow CompleteUpdate, so that the offer is judged by the upgraded model and the
    // progress stored by then.
    CheckIsUpdatable(_gameManager->Model.LoadProgress());
    Core::PlaceForSale::FocusCamera(_gameView, _reception->Transform());
    Core::EntityPayment::PausePlayer(*_gameManager);
    // Lets the reception module hire the new level's receptionists.
    model.SetChanged();
}

}  // namespace Game::Level::Entity::Reception::States
