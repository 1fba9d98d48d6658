/*
 * Lets a hired loader's spot sell upgrades while a state built on this one is current. Progress
 * changes and the player's presence are passed on to the spot, which does the checking and
 * charging.
 */
#include "game/Level/Entity/Loader/States/LoaderUpdateState.h"

#include "game/Level/Entity/Loader/LoaderController.h"

namespace Game::Level::Entity::Loader::States {

void LoaderUpdateState::Initialize() {
    _loader->Spot().OpenUpdate();
    _loader->ItemBuyUpdate().PLAYER_ON_ITEM.Add({this, &LoaderUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Add({this, &LoaderUpdateState::CheckIsUpdatable});
}

// Mirrors Initialize handler for handler. A derived state that overrides either method must call
// this class's version too, or the pairs no longer match.
void LoaderUpdateState::Dispose() {
    _loader->ItemBuyUpdate().PLAYER_ON_ITEM.Remove({this, &LoaderUpdateState::PlayerOnItem});
    _gameManager->PROGRESS_CHANGED.Remove({this, &LoaderUpdateState::CheckIsUpdatable});
}

void LoaderUpdateState::CheckIsUpdatable(int progress) {
    _loader->Spot().CheckIsUpdatable(progress);
}

void LoaderUpdateState::PlayerOnItem(Core::ItemController* /*item*/) {
    _loader->Spot().PayUpdate();
}

}  // namespace Game::Level::Entity::Loader::States
