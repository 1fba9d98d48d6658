#pragma once

#include <memory>

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A small bar over a timed spot, drawn flat over the picture at its object's place while the
// object is active and some of the work is left: `fraction` is the part left, 0 to 1.
class WorldFillBar : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    // Copied without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;

    float fraction = 0.0f;
};

}  // namespace Engine::Render
