#pragma once

#include <glm/glm.hpp>

namespace Engine::UI {

// A pointer that is down (a finger, or the mouse button). Positions are in screen pixels, y down.
struct Touch {
    enum class Phase { Began, Moved, Stationary };
    int id = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous event of this pointer in this frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    Phase phase = Phase::Began;
};

}  // namespace Engine::UI
