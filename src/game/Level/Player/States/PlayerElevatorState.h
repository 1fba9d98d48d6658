#pragma once

#include "game/Level/Player/States/PlayerItemState.h"

namespace Game::Level::Player::States {

// On the elevator spot: asks for the hotels list (the gameplay screen opens it); the list switches
// the player to the pause state when it closes.
class PlayerElevatorState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

    void Initialize() override;
    void OnItemFinished() override {}
};

}  // namespace Game::Level::Player::States
