/*
 * Steers the player by the stick. Each tick turns the body a step toward the wanted yaw, moves it
 * along its new forward direction and, once the stick is let go, hands over to idle. The walk and
 * turn speeds are read from the model on entry, before the tick listener that uses them is added.
 */
#include "game/Level/Player/States/PlayerWalkState.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Scene/Transform.h"
#include "game/Camera/CameraController.h"
#include "game/Core/Timer.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/PlayerView.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace Game::Level::Player::States {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

void PlayerWalkState::Initialize() {
    _timer->ONE_SECOND_TICK.Add({this, &PlayerWalkState::OnSecondTick});
    _player->View().SetNavigationEnabled(true);
    // A character changed during the walk counts from the next walk.
    _walkSpeed = _player->Model().WalkSpeed();
    _rotateSpeed = _player->Model().RotateSpeed();
    _timer->TICK.Add({this, &PlayerWalkState::OnTick});
    _player->View().Walk(CarriedCount(*_gameManager));
}

void PlayerWalkState::Dispose() {
    _timer->ONE_SECOND_TICK.Remove({this, &PlayerWalkState::OnSecondTick});
    _timer->TICK.Remove({this, &PlayerWalkState::OnTick});
}

float PlayerWalkState::DeltaAngle(float a, float b) {
    // Floor brings the difference into 0 to 360, and the upper half is then folded to negative,
    // which gives the shorter way round: from 350 to 10 the raw -340 becomes 20, from 10 to 350
    // the raw 340 becomes -20.
    float r = (b - a) - std::floor((b - a) / 360.0f) * 360.0f;
    r = std::clamp(r, 0.0f, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

void PlayerWalkState::OnTick() {
    const Controls::Joystick& joystick = JoystickOf(*_gameView);
    const float h = joystick.Horizontal();
    const float v = joystick.Vertical();
    const float dt = _timer->DeltaTime();
    Engine::Scene::Transform& transform = *_player->Transform();

    const glm::vec3 euler = transform.LocalEulerAngles();
    const float yaw = euler.y;
    // With h first, atan2 measures from stick up: up gives 0, right gives 90, added to the
    // camera's yaw. A centred stick gives 0 too, but then the pushed length of 0 stops both turn
    // and walk.
    const float target = CameraOf(*_gameView).Yaw() + std::atan2(h, v) * kRadToDeg;
    // Its size also slows the walk below: 45 degrees off halves the speed, 90 or more stops it.
    const float delta = DeltaAngle(yaw, target);
    const float pushed = h * h + v * v;

    // The squared length turns: a half-pushed stick turns at a quarter of the rate.
    const float t = std::clamp(pushed * dt * _rotateSpeed, 0.0f, 1.0f);
    transform.SetLocalEulerAngles({0.0f, yaw + t * delta, euler.z});

    // Speed from the facing before this tick's turn.
    const float speed = std::sqrt(pushed) * (1.0f - std::min(std::abs(delta) / 90.0f, 1.0f)) * _walkSpeed;
    glm::vec3 forward = transform.Forward();
    const float length = glm::length(forward);
    // A forward too short to normalise becomes zero, so the division cannot produce an invalid
    // step.
    forward = length > 1e-5f ? forward / length : glm::vec3(0.0f);
    _player->View().Move(forward * dt * speed);

    // Released: this tick still moved.
    if (!joystick.IsTouched()) _gameManager->Player->SwitchToState(std::make_unique<PlayerIdleState>());
}

}  // namespace Game::Level::Player::States
