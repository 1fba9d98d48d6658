/*
 * Registers the texture name as a field on top of those inherited from "Graphic".
 */
#include "engine/UI/RawImage.h"

#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

void RawImage::Register(Scene::ComponentRegistry& registry) {
    registry.Register<RawImage>("RawImage").Inherit("Graphic").Field("texture", &RawImage::texture_);
}

}  // namespace Engine::UI
