/*
 * Enters the stay with the idle animation started from a random value, then leaves registration
 * and countdown to PlayerItemState.
 */
#include "game/Level/Player/States/PlayerCleaningState.h"

#include "engine/Runtime.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"

namespace Game::Level::Player::States {

void PlayerCleaningState::Initialize() {
    PlayerView& view = _player->View();
    view.PlayIdleFrom(Engine::Runtime::Of(view).GetRandom().Value());
    PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::States
