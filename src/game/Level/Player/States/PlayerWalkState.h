#pragma once

#include "game/Level/Player/States/PlayerFindEntityState.h"

namespace Game::Level::Player::States {

// Steering by the stick, relative to the camera rig's yaw: the player turns toward the stick's
// direction and walks the faster the more it faces it, turning in place while it faces 90 degrees
// or more away.
class PlayerWalkState : public PlayerFindEntityState {
public:
    void Initialize() override;
    void Dispose() override;

    // The signed difference from yaw a to yaw b, in -180..180 degrees.
    static float DeltaAngle(float a, float b);

private:
    void OnTick();

    float _walkSpeed = 0.0f;
    float _rotateSpeed = 0.0f;
};

}  // namespace Game::Level::Player::States
