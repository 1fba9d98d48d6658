#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A view of the world from its object's transform, looking along the object's Forward (+Z local)
// with its Up on top and its Right (+X) to the right of the picture. The front end draws the first
// active camera without a targetTexture to the window; a camera with a targetTexture draws into the
// off-screen picture of that name, which a raw image can show. The conversions work headless too.
class Camera : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.93f, 0.87f, 0.78f, 1.0f};
    // Off-screen target; empty: the window. Its size in pixels; 0 takes the screen height (square).
    std::string targetTexture;
    int targetWidth = 0;
    int targetHeight = 0;

    // World to view space (OpenGL convention: the camera looks down view -Z, x right, y up).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Pixels from the top-left corner of a screen (or target) of the given size, and in z the distance
    // in front of the camera along its forward axis, in world units. A point behind the camera has a
    // negative z; its x and y are then meaningless.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const;

    // The same for any eye placement, for the front end's default camera.
    static glm::mat4 ViewMatrix(const glm::vec3& position, const glm::quat& rotation);
    static glm::vec3 WorldToScreenPoint(const glm::mat4& view, const glm::mat4& projection,
                                        const glm::vec3& world, const glm::vec2& screenSize);
    // The rotation whose Forward is `forward` with Up as close to `up` as possible.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
};

}  // namespace Engine::Render
