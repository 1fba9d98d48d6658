#pragma once

#include <glm/glm.hpp>

namespace Autoplay {

// How a finger on the stick walks the player along a direction. The player walks toward the camera
// rig's yaw plus the stick's angle (up on the stick walks away from the camera), so the stick is the
// wanted direction turned back by the rig's yaw.
class Steering {
public:
    // Yaw in degrees of a direction on the floor: 0 along +Z, 90 along +X; 0 for a vertical one.
    static float YawOf(const glm::vec3& direction);
    // The stick (Horizontal, Vertical) of length 1 that walks along `direction` when the camera rig's
    // yaw is `cameraYaw` degrees.
    static glm::vec2 StickFor(const glm::vec3& direction, float cameraYaw);
    // How far the finger is dragged from where the stick's base is, in screen pixels (y grows
    // downward), to give `stick` on a stick of `radiusPixels`.
    static glm::vec2 DragOffset(const glm::vec2& stick, float radiusPixels);
    // The angle in degrees (0 to 180) between two directions on the stick or the screen; 0 when either
    // is zero.
    static float AngleBetween(const glm::vec2& a, const glm::vec2& b);
};

}  // namespace Autoplay
