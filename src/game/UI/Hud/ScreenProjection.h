#pragma once

#include <glm/glm.hpp>

namespace Engine::Scene {
class Transform;
}
namespace Engine::UI {
class Canvas;
}

namespace Game::UI {
class GameView;
}

namespace Game::UI::Hud {

// Where a world point shows on the screen canvas, seen through the game camera: a perspective
// camera of 60 degrees vertical field of view looking along its object's forward axis (+Z), with
// its up on top. Canvas points are in canvas units from the top-left corner, y down.
class ScreenProjection {
public:
    static constexpr float kFieldOfView = 60.0f;

    // A point behind the camera (or on its plane) has no place on the screen: it answers the
    // canvas centre.
    static glm::vec2 WorldToCanvas(const Engine::Scene::Transform& camera, const glm::vec3& world,
                                   const glm::vec2& canvasSize);
    // Through the camera of the game view's camera rig; the canvas centre when there is none.
    static glm::vec2 WorldToCanvas(const GameView& gameView, const glm::vec3& world,
                                   const Engine::UI::Canvas& canvas);
};

}  // namespace Game::UI::Hud
