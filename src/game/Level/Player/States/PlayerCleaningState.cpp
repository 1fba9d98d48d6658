#include "game/Level/Player/States/PlayerCleaningState.h"

#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Units/AnimationType.h"

namespace Game::Level::Player::States {

void PlayerCleaningState::Initialize() {
    PlayerView& view = _player->View();
    view.PlayAnimation(Units::AnimationType::Idle, view.GetRandomTime());
    PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::States
