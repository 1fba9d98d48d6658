/*
 * Keeps an unbought room out of sight and listens for the events that can open it. Progress and
 * area purchases lead to CheckIsPurchasable, which moves the room to RoomReadyToPurchaseState;
 * level changes only redraw the walls. Initialize does not test for a purchase itself, as
 * RoomInitializeState does so before it picks this state.
 */
#include "game/Level/Entity/Room/States/RoomHiddenState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Room/RoomController.h"
#include "game/Level/Entity/Room/States/RoomReadyToPurchaseState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Room::States {

void RoomHiddenState::Initialize() {
    // May be null when the area is not found. IsAreaPurchased then answers false and
    // OnAreaPurchased ignores every event.
    _area = _gameManager->FindArea(_room->Model().Area);
    auto& view = _room->View();
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    // Both wall sets were hidden just above; this call brings back the hidden-state walls, but
    // only if the area is already bought.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    _gameManager->PROGRESS_CHANGED.Add({this, &RoomHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Add({this, &RoomHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Add({this, &RoomHiddenState::OnLvlChanged});
}

void RoomHiddenState::Dispose() {
    _gameManager->PROGRESS_CHANGED.Remove({this, &RoomHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &RoomHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Remove({this, &RoomHiddenState::OnLvlChanged});
}

bool RoomHiddenState::IsAreaPurchased() const {
    return _area != nullptr && _area->Model().IsPurchased;
}

bool RoomHiddenState::CheckIsPurchasable(int progress) {
    if (!Core::EntityUpdatableController::IsPurchasable(IsAreaPurchased(), progress,
                                                        _room->Model().TargetPurchaseValue))
        return false;
    // The switch disposes this state, so a caller that gets true has to return without touching
    // members.
    _room->SwitchToState(std::make_unique<RoomReadyToPurchaseState>());
    return true;
}

void RoomHiddenState::OnAreaPurchased(Area::AreaController* area) {
    if (area == nullptr || _area == nullptr || area->Config().Number != _area->Config().Number) return;
    // Opening the room comes first, since walls for the hidden state are pointless once it is
    // left. If progress is still too low, the walls are drawn now, because the area has just
    // become purchased and no level change need follow.
    if (CheckIsPurchasable(_gameManager->Model.LoadProgress())) return;
    OnLvlChanged(_gameManager->Model.LoadLvl());
}

void RoomHiddenState::OnLvlChanged(int lvl) {
    if (IsAreaPurchased()) _room->View().UpdateWallsHiddenState(lvl);
}

}  // namespace Game::Level::Entity::Room::States
