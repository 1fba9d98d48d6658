/*
 * Shows a utility store that is in place: its meshes come on, the placeholder walls go, and the
 * outside walls follow the level until Dispose.
 */
#include "game/Level/Entity/Utility/States/UtilityPurchasedState.h"

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Utility/UtilityController.h"

namespace Game::Level::Entity::Utility::States {

void UtilityPurchasedState::Initialize() {
    auto& view = _utility->View();
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(true);
    view.HideWallsHiddenState();
    // Applies the current level directly, so the walls are right before any level change.
    OnLvlChanged(_gameManager->Model.LoadLvl());
    _gameManager->LEVEL_CHANGED.Add({this, &UtilityPurchasedState::OnLvlChanged});
}

void UtilityPurchasedState::Dispose() {
    _gameManager->LEVEL_CHANGED.Remove({this, &UtilityPurchasedState::OnLvlChanged});
}

void UtilityPurchasedState::OnLvlChanged(int lvl) {
    // The outside walls are optional; a store without them ignores the level.
    if (auto* walls = _utility->View().OutsideWalls()) walls->MeshesVisibilityLvl(lvl);
}

}  // namespace Game::Level::Entity::Utility::States
