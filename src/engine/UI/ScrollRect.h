#pragma once

#include <glm/glm.hpp>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/IBeginDragHandler.h"
#include "engine/UI/IDragHandler.h"
#include "engine/UI/IEndDragHandler.h"
#include "engine/UI/IScrollHandler.h"
#include "engine/UI/RectTransform.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// A viewport (this widget's rectangle) over a larger content rectangle that a drag moves along the
// allowed axes. The content is kept inside the viewport's range: never past its first or last edge,
// and at the start when it is smaller than the viewport. Cells outside the viewport are not hit.
class ScrollRect : public Scene::Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool IsDragging() const { return dragging_; }

    // Moves the content by a distance in canvas units, then keeps it in range.
    void Scroll(const glm::vec2& canvasDelta);
    // How far the content has scrolled on each axis: 0 at the start (left, top), 1 at the end.
    glm::vec2 NormalizedPosition() const;

    Core::Signal<> onBeginDrag;
    Core::Signal<glm::vec2> onValueChanged;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    // One wheel notch moves the content this far, in canvas units.
    static constexpr float kNotchDistance = 120.0f;
    void OnScroll(const PointerEventData& event) override;

private:
    Scene::Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace Engine::UI
