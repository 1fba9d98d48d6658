/*
 * Registers the bar's fraction for scene files and clones it by hand, so a copy starts with the
 * same part left.
 */
#include "engine/Render/WorldFillBar.h"

namespace Engine::Render {

void WorldFillBar::Register(Scene::ComponentRegistry& registry) {
    registry.Register<WorldFillBar>("WorldFillBar").Field("fraction", &WorldFillBar::fraction);
}

std::unique_ptr<Scene::Component> WorldFillBar::Clone() const {
    auto copy = std::make_unique<WorldFillBar>();
    copy->fraction = fraction;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Engine::Render
