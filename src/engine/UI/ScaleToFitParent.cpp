/*
 * Fits a widget into its parent by writing one shared factor to its local x and y scale. The
 * factor comes from the layout size, which ignores scale, so applying it again does not compound.
 */
#include "engine/UI/ScaleToFitParent.h"

#include <algorithm>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

void ScaleToFitParent::Register(Scene::ComponentRegistry& registry) {
    registry.Register<ScaleToFitParent>("ScaleToFitParent")
        .Field("margin", &ScaleToFitParent::margin_)
        .Field("maxHeightShare", &ScaleToFitParent::maxHeightShare_);
}

void ScaleToFitParent::Apply() {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    const glm::vec2 size = rt->Size();
    const glm::vec2 parent = rt->ParentRect().Size();
    glm::vec2 room = parent - glm::vec2(2.0f * margin_);
    room.y = std::min(room.y, parent.y * std::clamp(maxHeightShare_, 0.0f, 1.0f));
    if (size.x <= 0.0f || size.y <= 0.0f || room.x <= 0.0f || room.y <= 0.0f) return;
    // A 400 by 800 card in a 1000 by 600 parent with margin 20 has room for 960 by 560, so k is
    // min(1, 2.4, 0.7) = 0.7.
    const float k = std::min({1.0f, room.x / size.x, room.y / size.y});
    Scene::Transform& transform = Owner().GetTransform();
    transform.SetLocalScale({k, k, transform.LocalScale().z});
}

}  // namespace Engine::UI
