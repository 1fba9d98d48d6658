#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"
#include "game/Core/Observer/BehaviourComponent.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Camera {

// The camera rig: follows one target, turns to the viewing angle of the nearest entity and zooms the
// camera (its child) in and out along the camera's own depth axis.
class CameraController : public Core::Observer::BehaviourComponent {
public:
    CameraController();

    static void Register(Engine::Scene::ComponentRegistry& registry);

    // The previous target is remembered so that an automatic zoom-out can return to it. While an
    // automatic look is under way the remembered target is kept: a second look started before the
    // first ends still returns to what the rig followed before either of them.
    void SetTarget(Engine::Scene::Transform* target);
    void ZoomIn(bool isAutoZoomOut);
    void ZoomOut();
    // The viewing angle as a whole multiple of _angleY (0: straight).
    void SetSign(int sign) { _sign = sign; }
    void SetPosition(const glm::vec3& position);
    // How far the camera stands from what it follows, as a share of its editor distance: the play
    // state brings it closer in a small hotel and lets it ease out as the hotel grows. Eased in
    // over about a second (or at once); the rig's follow and turn are untouched.
    void SetFraming(float distance, bool atOnce = false);
    float Framing() const { return _framing; }
    float FramingTarget() const { return _framingTarget; }

    // The rig's local yaw in degrees, in [0, 360): walking is steered relative to it.
    float Yaw() const;
    Engine::Scene::GameObject* Camera() const { return _camera.Get(); }

    int Sign() const { return _sign; }
    bool IsAutoZoomOut() const { return _isAutoZoomOut; }
    float ZoomTimer() const { return _timer; }
    float ZInitialPosition() const { return _zInitialPosition; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Editor values.
    float _angleY = 35.0f;
    float _speedPosition = 5.0f;
    float _speedRotation = 3.0f;
    float _zPositionDelta = 5.0f;
    float _zoomDuration = 1.0f;
    float _duration = 2.0f;
    Engine::Scene::Ref<Engine::Scene::GameObject> _camera;

    // Some screens point the rig and bring it back by writing these two directly.
    Engine::Scene::Transform* _prevTarget = nullptr;
    Engine::Scene::Transform* _target = nullptr;

private:
    void Follow(float dt);
    void Turn(float dt);
    void CountAutoZoomOut(float dt);
    void TweenCameraDepth(float z);
    void EaseFraming(float dt);

    float _timer = 0.0f;
    float _zInitialPosition = 0.0f;
    bool _isAutoZoomOut = false;
    int _sign = 0;
    float _framing = 1.0f;
    float _framingTarget = 1.0f;
};

}  // namespace Game::Camera
