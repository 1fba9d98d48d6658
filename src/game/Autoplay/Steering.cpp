/*
 * Turns world directions into yaw angles in degrees, yaws into camera-relative stick vectors, and
 * sticks into pixel offsets or angles snapped to a step. None of it keeps state between calls.
 */
#include "game/Autoplay/Steering.h"

#include <cmath>

namespace Game::Autoplay {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

float Steering::YawOf(const glm::vec3& direction) {
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    // With x as the first argument, yaw 0 looks along +Z and 90 along +X; results run from -180 to
    // 180.
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

glm::vec2 Steering::StickFor(const glm::vec3& direction, float cameraYaw) {
    // The difference needs no wrapping because sine and cosine repeat: yaw -90 under a camera at
    // 270 gives -360, which is straight ahead, (0, 1).
    const float angle = (YawOf(direction) - cameraYaw) * kDegToRad;
    return {std::sin(angle), std::cos(angle)};
}

glm::vec2 Steering::DragOffset(const glm::vec2& stick, float radiusPixels) {
    // Stick y grows upwards while the offset's y grows downwards, so (0, 1) with a radius of 100
    // gives (0, -100).
    return {stick.x * radiusPixels, -stick.y * radiusPixels};
}

glm::vec2 Steering::Quantize(const glm::vec2& stick, float stepDegrees) {
    const float length = glm::length(stick);
    // The negated comparison also catches a NaN step, which "stepDegrees <= 0" would let through
    // to the division.
    if (length == 0.0f || !(stepDegrees > 0.0f)) return stick;
    // Rounds to the nearest multiple of the step: 50 degrees with a step of 45 is 1.11 steps, so
    // 1, so 45. The length is put back below, so a half-pushed stick stays half pushed.
    const float angle = std::round(std::atan2(stick.x, stick.y) * kRadToDeg / stepDegrees) * stepDegrees;
    return {length * std::sin(angle * kDegToRad), length * std::cos(angle * kDegToRad)};
}

}  // namespace Game::Autoplay
