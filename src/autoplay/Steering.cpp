/*
 * Turns a floor direction into a yaw, a stick vector relative to the camera and a finger drag in
 * pixels, without keeping state.
 */
#include "autoplay/Steering.h"

#include <cmath>

namespace Autoplay {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float Steering::YawOf(const glm::vec3& direction) {
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    // Yaw 0 faces +z and 90 faces +x.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

glm::vec2 Steering::StickFor(const glm::vec3& direction, float cameraYaw) {
    const float angle = (YawOf(direction) - cameraYaw) * kDegToRad;
    return {std::sin(angle), std::cos(angle)};
}

glm::vec2 Steering::DragOffset(const glm::vec2& stick, float radiusPixels) {
    // Screen y grows downwards, so stick (0, 1) at radius 100 becomes (0, -100).
    return {stick.x * radiusPixels, -stick.y * radiusPixels};
}

float Steering::AngleBetween(const glm::vec2& a, const glm::vec2& b) {
    if (a == glm::vec2(0.0f) || b == glm::vec2(0.0f)) return 0.0f;
    const float cross = a.x * b.y - a.y * b.x;
    // Unsigned, from 0 to 180.
    return std::abs(std::atan2(cross, glm::dot(a, b))) * kRadToDeg;
}

}  // namespace Autoplay
