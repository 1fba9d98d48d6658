/*
 * Keeps a toilet block that is not yet for sale out of sight until its area is bought and the
 * progress target is reached. Progress and area events both end in CheckIsPurchasable, which hands
 * the block over to ToiletReadyToPurchaseState. Level changes only redraw the placeholder walls,
 * and only once the area is bought.
 */
#include "game/Level/Entity/Toilet/States/ToiletHiddenState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Toilet/States/ToiletReadyToPurchaseState.h"
#include "game/Level/Entity/Toilet/ToiletController.h"

namespace Game::Level::Entity::Toilet::States {

void ToiletHiddenState::Initialize() {
    _area = _gameManager->FindArea(_toilet->Model().Area);
    auto& view = _toilet->View();
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    if (auto* hud = view.HudView()) hud->Owner().SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    // Draws the walls for the current level; while the area is unbought it does nothing, so the
    // walls hidden just above stay hidden.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    _gameManager->PROGRESS_CHANGED.Add({this, &ToiletHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Add({this, &ToiletHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Add({this, &ToiletHiddenState::OnLvlChanged});
}

void ToiletHiddenState::Dispose() {
    _gameManager->PROGRESS_CHANGED.Remove({this, &ToiletHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &ToiletHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Remove({this, &ToiletHiddenState::OnLvlChanged});
}

bool ToiletHiddenState::IsAreaPurchased() const {
    return _area != nullptr && _area->Model().IsPurchased;
}

bool ToiletHiddenState::CheckIsPurchasable(int progress) {
    if (!Core::EntityUpdatableController::IsPurchasable(IsAreaPurchased(), progress,
                                                        _toilet->Model().TargetPurchaseValue))
        return false;
    // The switch disposes this state, so a caller must leave its members alone after a true
    // result.
    _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
    return true;
}

void ToiletHiddenState::OnAreaPurchased(Area::AreaController* area) {
    // A block whose area was not found ignores these events, as there is no number to compare.
    if (area == nullptr || _area == nullptr || area->Config().Number != _area->Config().Number) return;
    // The progress may have passed the target before the area was bought, so the saved value is
    // tested now. If it falls short, the walls appear at this point.
    if (CheckIsPurchasable(_gameManager->Model.LoadProgress())) return;
    OnLvlChanged(_gameManager->Model.LoadLvl());
}

void ToiletHiddenState::OnLvlChanged(int lvl) {
    if (IsAreaPurchased()) _toilet->View().UpdateWallsHiddenState(lvl);
}

}  // namespace Game::Level::Entity::Toilet::States
