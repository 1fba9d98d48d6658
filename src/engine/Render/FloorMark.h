#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A ring on the floor at its object's place, marking a spot to stand on. While a countdown runs on
// the spot, `progress` (0 to 1, the part left) is drawn as a bright arc over the ring; below 0
// there is none. Shown while the component is enabled and its object active.
class FloorMark : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    // Copied without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;

    float radius = 0.6f;
    glm::vec4 color{1.0f, 1.0f, 0.96f, 0.85f};
    float progress = -1.0f;
};

}  // namespace Engine::Render
