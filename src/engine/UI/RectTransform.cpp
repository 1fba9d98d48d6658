/*
 * Resolves a widget's anchors, pivot and size into rectangles in canvas units. Rect asks
 * ParentRect, which calls Rect on the nearest ancestor rectangle, and so on up to a root canvas
 * that supplies its size. Nothing is cached, so a changed ancestor shows in the next call.
 * DrawnRect adds the scales along the chain, and Contains tests against its result.
 * SetPivotPosition and the size setters solve the layout equations backwards for anchoredPosition_
 * and sizeDelta_.
 */
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/JsonGlm.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"

namespace Engine::UI {

void RectTransform::Register(Scene::ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

glm::vec2 RectTransform::Scale() const {
    const glm::vec3& s = Owner().GetTransform().LocalScale();
    return {s.x, s.y};
}

bool RectTransform::FillsCanvas() const {
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

RectTransform* RectTransform::ParentRectTransform() const {
    for (Scene::GameObject* p = Owner().Parent(); p; p = p->Parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) return rt;
    }
    return nullptr;
}

// A root canvas without a RectTransform stands in as the parent rectangle. With neither above, the
// result is empty at the origin, so the anchors add nothing and sizeDelta_ alone gives the size.
UIRect RectTransform::ParentRect() const {
    for (Scene::GameObject* p = Owner().Parent(); p; p = p->Parent()) {
        if (auto* rt = p->GetComponent<RectTransform>()) return rt->Rect();
        if (auto* canvas = p->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) {
            const glm::vec2 size = canvas->Size();
            return {0.0f, 0.0f, size.x, size.y};
        }
    }
    return {};
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (Scene::GameObject* o = &Owner(); o; o = o->Parent()) {
        // Overwrites earlier finds on the way up, so the outermost canvas wins over nested ones.
        if (auto* canvas = o->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

glm::vec2 RectTransform::ScreenToCanvas(const glm::vec2& screenPoint) const {
    const Canvas* canvas = RootCanvas();
    return canvas ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
}

UIRect RectTransform::Rect() const {
    if (FillsCanvas()) {
        const glm::vec2 size = Owner().GetComponent<Canvas>()->Size();
        return {0.0f, 0.0f, size.x, size.y};
    }
    const UIRect parent = ParentRect();
    const glm::vec2 parentSize = parent.Size();
    // On one axis, with a parent from 0 to 400, anchors 0 and 1, size delta -20 and pivot 0.5: the
    // span is 400, the size 380, the pivot lies at 200 and the near edge at 10.
    const glm::vec2 span = (anchorMax_ - anchorMin_) * parentSize;
    const glm::vec2 size = span + sizeDelta_;
    const glm::vec2 anchorCorner = parent.Min() + anchorMin_ * parentSize;
    const glm::vec2 pivotAt = anchorCorner + span * pivot_ + anchoredPosition_;
    const glm::vec2 min = pivotAt - size * pivot_;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::PivotPosition() const {
    const UIRect r = Rect();
    return r.Min() + r.Size() * pivot_;
}

void RectTransform::SetPivotPosition(const glm::vec2& canvasPoint) {
    // Rect adds anchoredPosition_ to the pivot unscaled, so for a widget laid out by its anchors
    // the remaining distance can be added as it is.
    anchoredPosition_ += canvasPoint - PivotPosition();
}

UIRect RectTransform::DrawnRect() const {
    // Each rectangle up the chain scales what it contains around its pivot: p -> pivot + k * (p - pivot).
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
    for (const Scene::GameObject* o = &Owner(); o; o = o->Parent()) {
        const RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        const glm::vec2 k = rt->Scale();
        const glm::vec2 pivot = rt->PivotPosition();
        // Keeps the whole chain as p * scale + offset, with the ancestor's step applied after the
        // inner ones, hence the walk outwards. For pivot 50 and k 2, the offset is -50, and the
        // edges 0 and 100 become -50 and 150.
        scale = k * scale;
        offset = k * offset + pivot * (glm::vec2(1.0f) - k);
    }
    const UIRect r = Rect();
    const glm::vec2 a = r.Min() * scale + offset;
    const glm::vec2 b = r.Max() * scale + offset;
    // A negative scale swaps the corners; sorting them keeps width and height from turning
    // negative, which Contains relies on.
    const glm::vec2 min = glm::min(a, b);
    const glm::vec2 max = glm::max(a, b);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::Contains(const glm::vec2& canvasPoint) const {
    return DrawnRect().Contains(canvasPoint);
}

void RectTransform::SetSize(const glm::vec2& size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (FillsCanvas()) return;  // the canvas decides its own size
    const glm::vec2 parentSize = ParentRect().Size();
    // Axis 0 is x and 1 is y. For size 300 in a parent of 400 with anchors 0 and 1, the delta
    // becomes -100.
    sizeDelta_[axis] = size - parentSize[axis] * (anchorMax_[axis] - anchorMin_[axis]);
}

}  // namespace Engine::UI
