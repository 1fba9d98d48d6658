/*
 * Registers the ring's fields for scenes and copies them by hand, the running `progress` included:
 * a copy made with 0.4 of a countdown left starts out showing the same 0.4.
 */
#include "engine/Render/FloorMark.h"

#include "engine/Core/JsonGlm.h"

namespace Engine::Render {

void FloorMark::Register(Scene::ComponentRegistry& registry) {
    registry.Register<FloorMark>("FloorMark")
        .Field("radius", &FloorMark::radius)
        .Field("color", &FloorMark::color)
        .Field("progress", &FloorMark::progress);
}

std::unique_ptr<Scene::Component> FloorMark::Clone() const {
    auto copy = std::make_unique<FloorMark>();
    copy->radius = radius;
    copy->color = color;
    copy->progress = progress;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Engine::Render
