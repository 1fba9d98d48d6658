#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A directional light shining along its object's Forward, plus the scene's ambient light. The front
// end lights every shape with the first active one.
class Light : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    glm::vec3 color{1.0f, 0.95f, 0.85f};
    float intensity = 1.0f;
    glm::vec3 ambientColor{0.45f, 0.42f, 0.40f};

    // The direction the light travels, in world space (unit length).
    glm::vec3 Direction() const;
};

}  // namespace Engine::Render
