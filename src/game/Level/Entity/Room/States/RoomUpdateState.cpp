/*
 * Shows a bought room and runs its upgrade offer, whichever working state the room is in.
 * Initialize brings walls, look and offer up to date from the saved level and progress, then
 * subscribes to the later changes; Dispose undoes each subscription. Payments arrive through
 * PlayerOnItem, which ends by marking the model changed. That notification comes back to
 * OnObjectChanged, where only a new look has an effect. Derived states extend Initialize and
 * Dispose and override UpdateRoomVisual to redraw more than the inside walls.
 */
#include "game/Level/Entity/Room/States/RoomUpdateState.h"

#include "engine/Scene/GameObject.h"
#include "game/Level/Core/EntityPayment.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomUpdateState::Initialize() {
    auto& spot = _room->ItemBuyUpdate();
    spot.Model().Duration = 1.0f;
    auto& view = _room->View();
    auto& model = _room->Model();
    view.HideWallsHiddenState();
    if (auto* hud = view.HudView()) hud->ReadyToUpdate();
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    SetInsideVisual(model.VisualIndex);
    // The two events report only changes, so their handlers are called once by hand with the saved
    // values.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    CheckIsUpdatable(_gameManager->Model.LoadProgress());
    // Remembered before the model is observed, so that the first notification is compared with the
    // look already shown and not with the initial 0.
    _visualIndex = model.VisualIndex;
    model.AddObserver(*this);
    spot.PLAYER_ON_ITEM.Add({this, &RoomUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Add({this, &RoomUpdateState::CheckIsUpdatable});
    _gameManager->LEVEL_CHANGED.Add({this, &RoomUpdateState::OnLvlChanged});
}

void RoomUpdateState::Dispose() {
    auto& spot = _room->ItemBuyUpdate();
    _room->Model().RemoveObserver(*this);
    spot.PLAYER_ON_ITEM.Remove({this, &RoomUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Remove({this, &RoomUpdateState::CheckIsUpdatable});
    _gameManager->LEVEL_CHANGED.Remove({this, &RoomUpdateState::OnLvlChanged});
    // The next working state registers it again when an upgrade is offered; a room that is left
    // keeps no spot in the registry.
    _gameManager->RemoveItem(&spot);
}

// Keeps the sign and the spot in step: both are there while an upgrade is offered, and both go
// when it is not. It runs at the start, on each progress change and after a completed upgrade.
void RoomUpdateState::CheckIsUpdatable(int progress) {
    const auto& model = _room->Model();
    const bool updatable =
        Core::EntityUpdatableController::IsUpdatable(model.IsMaxed, progress, model.TargetUpdateProgress);
    if (auto* hud = _room->View().HudView()) hud->Owner().SetActive(updatable);
    if (updatable)
        _gameManager->AddItem(&_room->ItemBuyUpdate());
    else
        _gameManager->RemoveItem(&_room->ItemBuyUpdate());
}

void RoomUpdateState::OnLvlChanged(int lvl) {
    auto& view = _room->View();
    if (auto* walls = view.OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
    view.UpdateWallsPurchasedState(lvl);
}

void RoomUpdateState::SetInsideVisual(int visualIndex) {
    if (auto* inside = _room->View().InsideWalls()) inside->MeshesVisibilityIndex(visualIndex);
}

void RoomUpdateState::UpdateRoomVisual(int visualIndex) {
    SetInsideVisual(visualIndex);
}

// The model also reports changes such as a payment, so the index is compared first and the meshes
// are left alone unless the look differs.
void RoomUpdateState::OnObjectChanged(Game::Core::Observer::Observable& /*observable*/) {
    const int visualIndex = _room->Model().VisualIndex;
    if (visualIndex == _visualIndex) return;
    _visualIndex = visualIndex;
    UpdateRoomVisual(visualIndex);
}

void RoomUpdateState::PlayerOnItem(Core::ItemController* /*item*/) {
    auto& model = _room->Model();
    // The spot can raise the event while no upgrade is offered, so the offer is checked before any
    // cash is taken.
    if (!Core::EntityPayment::IsUpdateOffered(*_gameManager, model)) return;
    auto& view = _room->View();
    // A room without a sign uses its own position instead.
    const glm::vec3 signPosition =
        view.HudView() ? view.HudView()->GetTransform().Position() : view.GetTransform().Position();
    if (!Core::EntityPayment::PayStep(*_gameManager, model, model.PriceUpdate, signPosition)) return;
    if (model.PriceUpdate <= 0) {
        Core::EntityPayment::CompleteUpdate(*_gameManager, model, _room->ItemBuyUpdate());
        // The completed upgrade may have changed the target or reached the last level, so the
        // offer is worked out again before the upgrade is announced.
        CheckIsUpdatable(_gameManager->Model.LoadProgress());
        // The look is chosen there, and the upgrade's progress is granted when it closes.
        _gameManager->FireRoomUpgraded(_room);
        Core::EntityPayment::PausePlayer(*_gameManager);
        _gameManager->FireTryShowInterstitial();
    }
    // Reached after every successful payment step, not only the last, so that observers see the
    // remaining price.
    model.SetChanged();
}

}  // namespace Game::Level::Entity::Room::States
