#include "game/Camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

namespace Game::Camera {

CameraController::CameraController() {
    WantUpdates(kLateUpdate);
}

void CameraController::Register(Engine::Scene::ComponentRegistry& registry) {
    registry.Register<CameraController>("CameraController")
        .Field("_angleY", &CameraController::_angleY)
        .Field("_speedPosition", &CameraController::_speedPosition)
        .Field("_speedRotation", &CameraController::_speedRotation)
        .Field("_zPositionDelta", &CameraController::_zPositionDelta)
        .Field("_zoomDuration", &CameraController::_zoomDuration)
        .Field("_duration", &CameraController::_duration)
        .Required("_camera", &CameraController::_camera);
}

void CameraController::Awake() {
    if (_camera) _zInitialPosition = _camera->GetTransform().LocalPosition().z;
    _sign = 0;
}

void CameraController::OnEnable() {
    SetPosition(glm::vec3(0.0f));
    // A new hotel is framed at once, not eased into from the last one's.
    _framing = _framingTarget;
    GetTransform().SetLocalScale(glm::vec3(_framing));
}

void CameraController::OnDisable() {
    // Leaving play: whatever look was under way ends here, and the targets belong to the hotel being
    // left, so none of them may be followed (or returned to) once the rig comes back.
    _isAutoZoomOut = false;
    _timer = 0.0f;
    _target = nullptr;
    _prevTarget = nullptr;
    // This also runs while scenes are torn down, when the camera may already be gone.
    Engine::Scene::World* world = GetWorld();
    if (!world || !world->GetRuntime() || !world->GetRuntime()->GetInput().IsLive(_camera)) return;
    world->GetRuntime()->GetTweens().Kill(_camera->GetTransform());
    glm::vec3 local = _camera->GetTransform().LocalPosition();
    local.z = _zInitialPosition;
    _camera->GetTransform().SetLocalPosition(local);
}

void CameraController::SetTarget(Engine::Scene::Transform* target) {
    if (!_isAutoZoomOut && target != _target) _prevTarget = _target;
    _target = target;
}

void CameraController::SetPosition(const glm::vec3& position) {
    GetTransform().SetPosition(position);
}

float CameraController::Yaw() const {
    return GetTransform().LocalEulerAngles().y;
}

void CameraController::LateUpdate() {
    // The runtime's frame time: the same frame duration the game's timer steps by.
    const float dt = Engine::Runtime::Of(*this).FrameDeltaSeconds();
    Follow(dt);
    Turn(dt);
    CountAutoZoomOut(dt);
    EaseFraming(dt);
}

void CameraController::SetFraming(float distance, bool atOnce) {
    _framingTarget = std::clamp(distance, 0.3f, 3.0f);
    if (!atOnce) return;
    _framing = _framingTarget;
    GetTransform().SetLocalScale(glm::vec3(_framing));
}

// The rig is scaled: the camera's place under it, zoom included, comes nearer or goes further
// along the line it looks down, and its angles stay.
void CameraController::EaseFraming(float dt) {
    if (_framing == _framingTarget) return;
    const float t = std::clamp(dt * 2.5f, 0.0f, 1.0f);
    _framing += (_framingTarget - _framing) * t;
    if (std::abs(_framing - _framingTarget) < 1e-3f) _framing = _framingTarget;
    GetTransform().SetLocalScale(glm::vec3(_framing));
}

void CameraController::Follow(float dt) {
    if (!_target) return;
    const float t = std::clamp(dt * _speedPosition, 0.0f, 1.0f);
    const glm::vec3 position = GetTransform().Position();
    GetTransform().SetPosition(position + (_target->Position() - position) * t);
}

void CameraController::Turn(float dt) {
    Engine::Scene::Transform& rig = GetTransform();
    // Only the yaw is steered; the rig keeps whatever pitch and roll it was given.
    const glm::vec3 euler = rig.LocalEulerAngles();
    const glm::quat wanted =
        Engine::Scene::Transform::FromEuler({euler.x, static_cast<float>(_sign) * _angleY, euler.z});
    const float t = std::clamp(dt * _speedRotation, 0.0f, 1.0f);
    rig.SetLocalRotation(glm::normalize(glm::slerp(rig.LocalRotation(), wanted, t)));
}

void CameraController::CountAutoZoomOut(float dt) {
    if (!_isAutoZoomOut) return;
    _timer += dt;
    if (_timer < _duration) return;
    _timer = 0.0f;
    _isAutoZoomOut = false;
    _target = _prevTarget;
    ZoomOut();
}

void CameraController::ZoomIn(bool isAutoZoomOut) {
    TweenCameraDepth(_zInitialPosition + _zPositionDelta);
    // Every look lasts the full time, even one that starts while another is under way.
    _timer = 0.0f;
    _isAutoZoomOut = isAutoZoomOut;
}

void CameraController::ZoomOut() {
    TweenCameraDepth(_zInitialPosition);
}

void CameraController::TweenCameraDepth(float z) {
    if (!_camera) return;
    auto& tweens = Engine::Runtime::Of(*this).GetTweens();
    tweens.Kill(_camera->GetTransform());
    tweens.MoveLocalZ(_camera->GetTransform(), z, _zoomDuration);
}

}  // namespace Game::Camera
