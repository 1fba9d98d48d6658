#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::Render {

// A short show on its object, for the moments that matter: the renderer scales every shape under
// the object about the object's place while it runs. `Bounce` (something bought) grows the shapes
// from `from` to full size with an overshoot and throws a puff of dust around the place; `Sparkle`
// (an effect object) grows them, lifts them and shrinks them away, then switches its object off.
// Presentation only: the transforms in the scene are never changed. Playing again starts over.
class Pop : public Scene::Component {
public:
    enum class Kind { Bounce, Sparkle };

    Pop();
    static void Register(Scene::ComponentRegistry& registry);
    // Copied without the registry (see Figure).
    std::unique_ptr<Scene::Component> Clone() const override;

    void Play();
    bool Playing() const { return elapsed >= 0.0f && elapsed < duration; }
    // The scale it gives the shapes now (1 when not playing), and for the puff how far it has gone
    // (0 to 1; below 0 none).
    float Scale() const;
    float Puff() const;
    // The same, `t` seconds into the show.
    float ScaleAt(float t) const;
    // How high a sparkle has risen, world units.
    float Rise() const;

    void OnEnable() override;
    void Update() override;

    Kind kind = Kind::Bounce;
    float duration = 1.0f;
    float from = 0.55f;
    glm::vec4 puffColor{1.0f, 1.0f, 1.0f, 0.9f};
    float puffRadius = 1.6f;  // none without colour (alpha 0): no dust, no flakes
    // Seconds since it started; below 0 it is not playing.
    float elapsed = -1.0f;
};

void from_json(const nlohmann::json& json, Pop::Kind& out);

}  // namespace Engine::Render
