/*
 * Keeps the upgrade spot working under the idle and walking states. Derived states that override
 * Initialize or Dispose must call these versions too, or the two subscriptions are not made or not
 * removed.
 */
#include "game/Level/Entity/Cleaner/States/CleanerUpdateState.h"

#include "game/Level/Entity/Cleaner/CleanerController.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerUpdateState::Initialize() {
    _cleaner->Spot().OpenUpdate();
    _cleaner->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &CleanerUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Add({this, &CleanerUpdateState::CheckIsUpdatable});
}

void CleanerUpdateState::Dispose() {
    _cleaner->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &CleanerUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Remove({this, &CleanerUpdateState::CheckIsUpdatable});
}

void CleanerUpdateState::CheckIsUpdatable(int progress) {
    _cleaner->Spot().CheckIsUpdatable(progress);
}

// Paying for an upgrade does not switch state, so the cleaner carries on with what it was doing.
void CleanerUpdateState::PlayerOnItem(Core::ItemController* /*item*/) {
    _cleaner->Spot().PayUpdate();
}

}  // namespace Game::Level::Entity::Cleaner::States
