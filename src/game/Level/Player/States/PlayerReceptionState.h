#pragma once

#include "game/Level/Player/States/PlayerItemState.h"

namespace Game::Level::Player::States {

// On a reception desk: counts down the service of the guest at the head of the queue.
class PlayerReceptionState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;
};

}  // namespace Game::Level::Player::States
