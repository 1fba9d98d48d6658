#pragma once

#include <glm/glm.hpp>

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

class Canvas;

// An axis-aligned rectangle in canvas units: x, y of the top-left corner, y pointing down.
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    bool operator==(const UIRect&) const = default;
};

// Placement of a widget inside its parent's rectangle. Everything is in canvas units with y down:
// an anchor of (0, 0) is the parent's top-left corner, (1, 1) its bottom-right. The anchors span a
// region of the parent; sizeDelta is what the rectangle adds to that span, and anchoredPosition moves
// the pivot away from the pivot's place inside the span. The object's Transform local scale scales the
// drawn widget (and its children) around the pivot; layout ignores it.
class RectTransform : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    const glm::vec2& Pivot() const { return pivot_; }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(const glm::vec2& v) { anchorMin_ = v; }
    void SetAnchorMax(const glm::vec2& v) { anchorMax_ = v; }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(const glm::vec2& v) { pivot_ = v; }
    void SetAnchoredPosition(const glm::vec2& v) { anchoredPosition_ = v; }
    void SetSizeDelta(const glm::vec2& v) { sizeDelta_ = v; }

    // The widget's scale: the x and y of the object's local scale.
    glm::vec2 Scale() const;

    // The layout rectangle in canvas units (scale not applied). The root of a canvas fills the canvas.
    UIRect Rect() const;
    // The rectangle as drawn: this widget's and its ancestors' scales applied around their pivots.
    UIRect DrawnRect() const;
    // Whether a canvas point lies inside the drawn rectangle.
    bool Contains(const glm::vec2& canvasPoint) const;

    glm::vec2 Size() const { return Rect().Size(); }
    // Sets the layout size keeping the current anchors (sizeDelta absorbs the difference to the span).
    void SetSize(const glm::vec2& size);
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The pivot's place in canvas units (layout, scale not applied), and moving the widget so that the
    // pivot lands on a canvas point.
    glm::vec2 PivotPosition() const;
    void SetPivotPosition(const glm::vec2& canvasPoint);

    // The rectangle this widget is laid out in: the nearest ancestor rectangle, or the canvas.
    UIRect ParentRect() const;
    RectTransform* ParentRectTransform() const;
    // The top-level canvas this widget belongs to; none outside a canvas.
    Canvas* RootCanvas() const;
    // Screen pixels to canvas units of this widget's canvas (unchanged outside a canvas).
    glm::vec2 ScreenToCanvas(const glm::vec2& screenPoint) const;

private:
    // Whether this object is the root of a canvas: its rectangle is the canvas itself.
    bool FillsCanvas() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Engine::UI
