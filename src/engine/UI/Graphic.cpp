/*
 * Binds the colour and the pointer-target flag shared by drawn widgets to the fields "color" and
 * "raycastTarget".
 */
#include "engine/UI/Graphic.h"

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine::UI {

void Graphic::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color_)
        .Field("raycastTarget", &Graphic::raycastTarget_);
}

}  // namespace Engine::UI
