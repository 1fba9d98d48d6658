/*
 * Holds the job search that idling and walking home run on entry and on each ITEM_ADDED.
 */
#include "game/Level/Entity/Cleaner/States/CleanerState.h"

#include <memory>

#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerWalkToItemState.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerState::FindUsedItem(Core::ItemController* /*item*/) {
    Core::ItemController* found =
        _gameManager->FindUsedItem(_cleaner->Model().Area, _cleaner->View().TargetItem());
    // Without a match the current state simply goes on, still subscribed for the next
    // registration.
    if (found == nullptr) return;
    _gameManager->RemoveItem(found);
    _cleaner->SwitchToState(std::make_unique<CleanerWalkToItemState>(found));
}

}  // namespace Game::Level::Entity::Cleaner::States
