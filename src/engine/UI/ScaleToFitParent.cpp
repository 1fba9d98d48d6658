#include "engine/UI/ScaleToFitParent.h"

#include <algorithm>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

void ScaleToFitParent::Register(Scene::ComponentRegistry& registry) {
    registry.Register<ScaleToFitParent>("ScaleToFitParent").Field("margin", &ScaleToFitParent::margin_);
}

void ScaleToFitParent::Apply() {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    const glm::vec2 size = rt->Size();
    const glm::vec2 room = rt->ParentRect().Size() - glm::vec2(2.0f * margin_);
    if (size.x <= 0.0f || size.y <= 0.0f || room.x <= 0.0f || room.y <= 0.0f) return;
    const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
    Scene::Transform& transform = Owner().GetTransform();
    transform.SetLocalScale({k, k, transform.LocalScale().z});
}

}  // namespace Engine::UI
