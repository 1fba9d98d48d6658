/*
 * Routes a fresh area by its purchase flag first and the hotel level second, so a bought area
 * stays bought whatever the level.
 */
#include "game/Level/Entity/Area/States/AreaInitializeState.h"

#include <memory>

#include "game/Level/Entity/Area/AreaController.h"
#include "game/Level/Entity/Area/States/AreaPurchasedState.h"
#include "game/Level/Entity/Area/States/AreaReadyToPurchaseState.h"
#include "game/Level/Entity/Area/States/AreaWaitForLevelState.h"
#include "game/Managers/GameManager.h"

namespace Game::Level::Entity::Area::States {

void AreaInitializeState::Initialize() {
    const auto& model = _area->Model();
    if (model.IsPurchased) {
        _area->SwitchToState(std::make_unique<AreaPurchasedState>());
    } else if (!AreaController::IsPurchasable(_gameManager->Model.LoadLvl(), model.TargetPurchaseValue)) {
        // The target level itself counts as reached: with a target of 3, level 2 waits here and
        // level 3 falls through to ready.
        _area->SwitchToState(std::make_unique<AreaWaitForLevelState>());
    } else {
        _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
    }
}

}  // namespace Game::Level::Entity::Area::States
