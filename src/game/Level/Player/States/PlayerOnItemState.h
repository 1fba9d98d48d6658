#pragma once

#include "game/Level/Player/States/PlayerItemState.h"

namespace Game::Level::Player::States {

// On a buy or upgrade spot: the spot hears the player every tick and its owner takes the payment;
// the owner ends the stay when the purchase is complete or refused.
class PlayerOnItemState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

    void Initialize() override;
    void PlayerOnItem() override;
    void OnItemFinished() override {}
};

}  // namespace Game::Level::Player::States
