/*
 * Turns a world point into canvas units: the GameView overload finds the camera and canvas size,
 * then the Transform overload does the arithmetic from the camera's position and axes.
 */
#include "game/UI/Hud/ScreenProjection.h"

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "game/Camera/CameraController.h"
#include "game/UI/GameView.h"

namespace Game::UI::Hud {

glm::vec2 ScreenProjection::WorldToCanvas(const Engine::Scene::Transform& camera, const glm::vec3& world,
                                          const glm::vec2& canvasSize) {
    const glm::vec3 offset = world - camera.Position();
    // Distance along the view axis, not the straight-line distance; the x and y below are divided
    // by it.
    const float depth = glm::dot(offset, camera.Forward());
    const glm::vec2 centre = canvasSize * 0.5f;
    if (depth <= 1e-4f || canvasSize.y <= 0.0f) return centre;
    const float tanHalf = std::tan(glm::radians(kFieldOfView) * 0.5f);
    const float aspect = canvasSize.x / canvasSize.y;
    // Both x and y run from -1 to 1 across the view. At depth 10 half the visible height is 10 *
    // tan 30° = 5.77, so a point 5.77 up has y = 1 and lands on canvas row 0.
    const float x = glm::dot(offset, camera.Right()) / (depth * tanHalf * aspect);
    const float y = glm::dot(offset, camera.Up()) / (depth * tanHalf);
    return {(x * 0.5f + 0.5f) * canvasSize.x, (0.5f - y * 0.5f) * canvasSize.y};
}

glm::vec2 ScreenProjection::WorldToCanvas(const GameView& gameView, const glm::vec3& world,
                                          const Engine::UI::Canvas& canvas) {
    const glm::vec2 size = canvas.Size();
    auto* rig = gameView._cameraController
                    ? gameView._cameraController->GetComponent<Camera::CameraController>()
                    : nullptr;
    Engine::Scene::GameObject* camera = rig ? rig->Camera() : nullptr;
    if (!camera) return size * 0.5f;
    return WorldToCanvas(camera->GetTransform(), world, size);
}

}  // namespace Game::UI::Hud
