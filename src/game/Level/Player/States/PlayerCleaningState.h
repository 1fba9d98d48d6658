#pragma once

#include "game/Level/Player/States/PlayerItemState.h"

namespace Game::Level::Player::States {

// On a furniture spot of a used room: counts the spot's cleaning time down.
class PlayerCleaningState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

    void Initialize() override;
};

}  // namespace Game::Level::Player::States
