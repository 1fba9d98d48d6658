/*
 * Moves a content rectangle behind a viewport and reports how far it has travelled. Drag and wheel
 * events are both turned into a distance in canvas units and passed to Scroll, which clamps the
 * move and raises onValueChanged. No scroll offset is stored: the content's anchored position is
 * the only state, and NormalizedPosition works the fraction out from the two rectangles.
 */
#include "engine/UI/ScrollRect.h"

#include <algorithm>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Engine::UI {

void ScrollRect::Register(Scene::ComponentRegistry& registry) {
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_);
}

void ScrollRect::Scroll(const glm::vec2& canvasDelta) {
    RectTransform* content = content_.Get();
    const RectTransform* view = Owner().GetComponent<RectTransform>();
    if (!content || !view) return;
    const glm::vec2 before = NormalizedPosition();
    glm::vec2 position = content->AnchoredPosition();
    const UIRect vr = view->Rect();
    const UIRect cr = content->Rect();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that is switched off keeps its position as it is, even when that lies out of
        // range.
        if (!axes[axis]) continue;
        const float viewStart = vr.Min()[axis];
        const float viewSize = vr.Size()[axis];
        const float contentSize = cr.Size()[axis];
        const float start = cr.Min()[axis] + canvasDelta[axis];
        // With a viewport of 300 starting at 0 and content of 1000, the content may start anywhere
        // from -700 to 0. Content smaller than the viewport gives lowest equal to viewStart, which
        // pins it to the start.
        const float lowest = viewStart + std::min(0.0f, viewSize - contentSize);
        const float wanted = std::clamp(start, lowest, viewStart);
        // Only the change in the rectangle's start is added, so anchors and pivot need no
        // conversion.
        position[axis] += wanted - cr.Min()[axis];
    }
    content->SetAnchoredPosition(position);
    const glm::vec2 after = NormalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = Owner().GetComponent<RectTransform>();
    if (!content || !view) return {0.0f, 0.0f};
    const UIRect vr = view->Rect();
    const UIRect cr = content->Rect();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = cr.Size()[axis] - vr.Size()[axis];
        // Content of 1000 starting at -350 in a viewport of 300 at 0 gives 350 / 700 = 0.5.
        // Without a positive range the result stays 0, which also avoids dividing by zero.
        if (range > 0.0f) result[axis] = std::clamp((vr.Min()[axis] - cr.Min()[axis]) / range, 0.0f, 1.0f);
    }
    return result;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const Canvas* canvas = nullptr;
    if (const auto* view = Owner().GetComponent<RectTransform>()) canvas = view->RootCanvas();
    // Pointer deltas are screen pixels, so dividing by the canvas scale keeps the content under
    // the finger.
    Scroll(canvas ? event.delta / canvas->ScaleFactor() : event.delta);
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    // Turning the wheel toward the user shows what lies below, as dragging the content up does.
    Scroll(glm::vec2(-event.scrollDelta.x, event.scrollDelta.y) * kNotchDistance);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

}  // namespace Engine::UI
