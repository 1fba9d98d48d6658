/*
 * Keeps a utility store's meshes hidden behind placeholder walls until it may appear. Progress and
 * area events lead to Check, which switches straight to UtilityPurchasedState with no payment step
 * between; level changes redraw the walls.
 */
#include "game/Level/Entity/Utility/States/UtilityHiddenState.h"

#include <memory>

#include "engine/Scene/GameObject.h"
#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Utility/States/UtilityPurchasedState.h"
#include "game/Level/Entity/Utility/UtilityController.h"

namespace Game::Level::Entity::Utility::States {

void UtilityHiddenState::Initialize() {
    auto& view = _utility->View();
    if (auto* meshes = view.MeshesHolder()) meshes->SetActive(false);
    view.UpdateWallsHiddenState(_gameManager->Model.LoadLvl());
    // Nothing is tested on entry, because UtilityInitializeState comes here only after the same
    // test has failed on the saved progress.
    _gameManager->PROGRESS_CHANGED.Add({this, &UtilityHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Add({this, &UtilityHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Add({this, &UtilityHiddenState::OnLvlChanged});
}

void UtilityHiddenState::Dispose() {
    // Each Add in Initialize needs its Remove here, or the event would still call a state that has
    // been left.
    _gameManager->PROGRESS_CHANGED.Remove({this, &UtilityHiddenState::OnProgressChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &UtilityHiddenState::OnAreaPurchased});
    _gameManager->LEVEL_CHANGED.Remove({this, &UtilityHiddenState::OnLvlChanged});
}

void UtilityHiddenState::Check(int progress) {
    // The switch leaves this state, so it has to be the last step; both callers return right after
    // it.
    if (IsPurchasable(progress)) _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
}

void UtilityHiddenState::OnProgressChanged(int progress) {
    Check(progress);
}

void UtilityHiddenState::OnAreaPurchased(Area::AreaController* area) {
    if (area == nullptr || area->Config().Number != _utility->Model().Area) return;
    // The progress may have passed the target long before the area was bought.
    Check(_gameManager->Model.LoadProgress());
}

void UtilityHiddenState::OnLvlChanged(int lvl) {
    _utility->View().UpdateWallsHiddenState(lvl);
}

}  // namespace Game::Level::Entity::Utility::States
