#pragma once

#include <memory>

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A bouncing arrow that points down at its object's place, drawn flat over the picture, to show a
// new player where to go next. When the place is off the picture the arrow waits at the picture's
// edge and points toward it. Shown while the component is enabled and its object active.
class GuideArrow : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    // Copied without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;

    // World units above the place where the arrow's tip rests.
    float height = 1.5f;
};

}  // namespace Engine::Render
