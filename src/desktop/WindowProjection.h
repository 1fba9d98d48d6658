#pragma once

#include <glm/glm.hpp>

namespace Desktop {

// World points to window pixels (y down) through the game view's view-projection matrix.
struct WindowProjection {
    // The point's normalised device coordinates and its clip w (its distance ahead); false when it
    // lies at or behind the eye.
    static bool ToNdc(const glm::mat4& viewProjection, const glm::vec3& world, glm::vec2& ndc, float& w) {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        if (clip.w <= 0.01f) return false;
        ndc = {clip.x / clip.w, clip.y / clip.w};
        w = clip.w;
        return true;
    }
    static glm::vec2 NdcToWindow(const glm::vec2& ndc, const glm::vec2& windowSize) {
        return {(ndc.x * 0.5f + 0.5f) * windowSize.x, (0.5f - ndc.y * 0.5f) * windowSize.y};
    }
};

}  // namespace Desktop
