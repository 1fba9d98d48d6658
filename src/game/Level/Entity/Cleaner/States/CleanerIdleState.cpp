/*
 * Stands a hired cleaner still with its agent off, searching for work on entry and again on each
 * ITEM_ADDED.
 */
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"

#include "game/Level/Entity/Cleaner/CleanerController.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerIdleState::Initialize() {
    CleanerUpdateState::Initialize();
    auto& unit = _cleaner->UnitView();
    unit.SetEuler(glm::vec3(0.0f, 180.0f, 0.0f));
    unit.Unhide();
    unit.SetAgentEnabled(false);
    unit.Idle(unit.Sex(), 0);
    _gameManager->ITEM_ADDED.Add({this, &CleanerIdleState::FindUsedItem});
    // Stays last: a find switches state at once, and a subscription made after that would belong
    // to a disposed state.
    FindUsedItem(nullptr);
}

void CleanerIdleState::Dispose() {
    CleanerUpdateState::Dispose();
    _gameManager->ITEM_ADDED.Remove({this, &CleanerIdleState::FindUsedItem});
}

}  // namespace Game::Level::Entity::Cleaner::States
