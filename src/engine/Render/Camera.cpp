/*
 * Turns a camera's transform and lens fields into view and projection matrices, and world points
 * into pixels. The member functions read the component and hand over to the static ones, which
 * need no camera object. Matrices are built anew on each call, so changed fields take effect at
 * once.
 */
#include "engine/Render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/GameObject.h"

namespace Engine::Render {

void Camera::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("targetWidth", &Camera::targetWidth)
        .Field("targetHeight", &Camera::targetHeight);
}

glm::mat4 Camera::ViewMatrix(const glm::vec3& position, const glm::quat& rotation) {
    // The world is left-handed (+Z forward, +X right), OpenGL's view space right-handed: the view
    // basis is (right, up, -forward), so what lies to the object's right shows on the right.
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 back = -(rotation * glm::vec3(0, 0, 1));
    glm::mat4 view(1.0f);
    // glm indexes columns first, so this writes the axes as rows: the transpose, which is the
    // inverse of a rotation.
    for (int i = 0; i < 3; ++i) {
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = back[i];
    }
    // The position is projected on each axis and negated, which puts the eye at the origin.
    view[3][0] = -glm::dot(right, position);
    view[3][1] = -glm::dot(up, position);
    view[3][2] = -glm::dot(back, position);
    return view;
}

glm::mat4 Camera::ViewMatrix() const {
    const Scene::Transform& t = GetTransform();
    return ViewMatrix(t.Position(), t.Rotation());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Bad values are replaced so the matrix stays finite: near 0 and far 0 become 0.01 and 1.01.
    const float nearPlane = nearClipPlane > 0.0f ? nearClipPlane : 0.01f;
    const float farPlane = farClipPlane > nearPlane ? farClipPlane : nearPlane + 1.0f;
    const float fov = glm::clamp(fieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect > 0.0f ? aspect : 1.0f, nearPlane, farPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::mat4& view, const glm::mat4& projection,
                                     const glm::vec3& world, const glm::vec2& screenSize) {
    const glm::vec4 eye = view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection * eye;
    const float depth = -eye.z;
    // A point in the eye's own plane has no projection; the screen centre stands in and avoids a
    // division by zero.
    if (std::abs(clip.w) < 1e-6f) return {screenSize.x * 0.5f, screenSize.y * 0.5f, depth};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // y is flipped because pixels count downward: NDC (-1, 1) becomes pixel (0, 0).
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (0.5f - ndc.y * 0.5f) * screenSize.y, depth};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& screenSize) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    return WorldToScreenPoint(ViewMatrix(), ProjectionMatrix(aspect), world, screenSize);
}

glm::quat Camera::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    // A forward without length has no direction, so the answer is the identity rotation.
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = forward / length;
    // up × forward gives right in this left-handed world: Y × Z = X.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace Engine::Render
