#pragma once

#include <glm/glm.hpp>

namespace Engine::Scene {
class GameObject;
}

namespace Engine::UI {

// What a widget learns about a pointer event. Positions are in screen pixels with y down.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The object the pointer went down on (the receiver of pointer-up), none if it hit nothing.
    Scene::GameObject* pressed = nullptr;
    bool dragging = false;
    // Wheel turns, in notches: y up (away from the user), x right.
    glm::vec2 scrollDelta{0.0f};
};

}  // namespace Engine::UI
