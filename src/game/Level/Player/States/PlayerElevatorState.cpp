#include "game/Level/Player/States/PlayerElevatorState.h"

#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Managers/HudManager.h"
#include "game/UI/Hud/HotelsHudMediator.h"

namespace Game::Level::Player::States {

void PlayerElevatorState::Initialize() {
    UI::Hud::HotelsHudMediator::Open(*_hudManager);
    _player->View().Idle(_player->Model().Sex, CarriedCount(*_gameManager));
    PlayerItemState::Initialize();
}

}  // namespace Game::Level::Player::States
