/*
 * Sends the cleaner back to its initial position, where it turns idle, unless a search finds work
 * first.
 */
#include "game/Level/Entity/Cleaner/States/CleanerWalkHomeState.h"

#include <memory>

#include "game/Level/Entity/Cleaner/CleanerController.h"
#include "game/Level/Entity/Cleaner/States/CleanerIdleState.h"

namespace Game::Level::Entity::Cleaner::States {

void CleanerWalkHomeState::Initialize() {
    // Set before the base call, which hands _endPosition to the agent.
    _endPosition = _cleaner->InitialPosition;
    CleanerWalkState::Initialize();
    _gameManager->ITEM_ADDED.Add({this, &CleanerWalkHomeState::FindUsedItem});
    // Stays last, since a find disposes this state before the call returns.
    FindUsedItem(nullptr);
}

void CleanerWalkHomeState::Dispose() {
    CleanerWalkState::Dispose();
    _gameManager->ITEM_ADDED.Remove({this, &CleanerWalkHomeState::FindUsedItem});
}

void CleanerWalkHomeState::OnReachDistance() {
    _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
}

}  // namespace Game::Level::Entity::Cleaner::States
