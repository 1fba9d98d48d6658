/*
 * Registers the light's colours and intensity as component fields and takes its unit direction
 * from the forward axis of its object's transform.
 */
#include "engine/Render/Light.h"

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/GameObject.h"

namespace Engine::Render {

void Light::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor);
}

glm::vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

}  // namespace Engine::Render
