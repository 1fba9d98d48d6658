#pragma once

#include "game/Core/Inject/Inject.h"
#include "game/Level/Player/States/PlayerItemState.h"
#include "game/Managers/HudManager.h"

namespace Game::Level::Player::States {

// On the elevator spot: the hotels list is open until the player leaves; the screen switches the
// player to the pause state when it closes.
class PlayerElevatorState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

    void Initialize() override;
    void OnItemFinished() override {}

private:
    Managers::HudManager* _hudManager = nullptr;
    BELLHOP_INJECT(PlayerItemState, &PlayerElevatorState::_hudManager)
};

}  // namespace Game::Level::Player::States
