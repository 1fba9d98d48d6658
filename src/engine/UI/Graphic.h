#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// A widget that is drawn: its colour and whether it catches the pointer. The event system hits the
// topmost graphic with raycastTarget under the pointer and hands the event to the nearest handler at or
// above it.
class Graphic : public Scene::Component {
public:
    // Registers the shared fields under "Graphic" so that the drawn widgets can inherit them.
    static void Register(Scene::ComponentRegistry& registry);

    const glm::vec4& Color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

protected:
    Graphic() = default;  // only the concrete widgets are made

    glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
