/*
 * Replaces the countdown with a report to the spot, so this state leaves Duration unchanged and
 * the inherited Dispose registers the spot again while it is above 0.
 */
#include "game/Level/Player/States/PlayerOnItemState.h"

#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"

namespace Game::Level::Player::States {

void PlayerOnItemState::Initialize() {
    _player->View().Idle(_player->Model().Sex, CarriedCount(*_gameManager));
    PlayerItemState::Initialize();
}

void PlayerOnItemState::PlayerOnItem() {
    _item->FirePlayerOnItem();
}

}  // namespace Game::Level::Player::States
