/*
 * Registers the arrow's single field and clones the component by hand, carrying over the height
 * and whether it is enabled.
 */
#include "engine/Render/GuideArrow.h"

namespace Engine::Render {

void GuideArrow::Register(Scene::ComponentRegistry& registry) {
    registry.Register<GuideArrow>("GuideArrow").Field("height", &GuideArrow::height);
}

std::unique_ptr<Scene::Component> GuideArrow::Clone() const {
    auto copy = std::make_unique<GuideArrow>();
    copy->height = height;
    copy->SetEnabled(Enabled());
    return copy;
}

}  // namespace Engine::Render
