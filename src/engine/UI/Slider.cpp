/*
 * Keeps a number between two bounds and sets it from the pointer. A press or drag becomes a
 * fraction of the drawn width, then passes through SetNormalizedValue and SetValue to Constrain.
 * The setters compare the constrained value before and after, so listeners hear only of real
 * changes.
 */
#include "engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

void Slider::Register(Scene::ComponentRegistry& registry) {
    registry.Register<Slider>("Slider")
        .Inherit("Selectable")
        .Field("min", &Slider::min_)
        .Field("max", &Slider::max_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers_);
}

float Slider::Constrain(float value) const {
    float lo = std::min(min_, max_);
    float hi = std::max(min_, max_);
    if (wholeNumbers_) {
        value = std::round(value);
        // Whole bounds shrink inward: 0.5 to 3.7 allows 1 to 3, so 3.6 rounds to 4 and ends at 3.
        // hi is kept at or above lo because std::clamp requires it.
        lo = std::ceil(lo);
        hi = std::max(lo, std::floor(hi));
    }
    return std::clamp(value, lo, hi);
}

void Slider::SetValue(float value) {
    const float before = Value();
    value_ = Constrain(value);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float min) {
    // Read before min_ changes, since Value() constrains by the current bounds.
    const float before = Value();
    min_ = min;
    value_ = Constrain(value_);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetMaxValue(float max) {
    const float before = Value();
    max_ = max;
    value_ = Constrain(value_);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    const float before = Value();
    wholeNumbers_ = whole;
    value_ = Constrain(value_);
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((Value() - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    // The bounds may be reversed: from 10 to 0, a t of 0.25 gives 7.5.
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEventData& event) {
    const RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt) return;
    const UIRect r = rt->DrawnRect();
    if (r.width <= 0.0f) return;
    const glm::vec2 p = rt->ScreenToCanvas(event.position);
    SetNormalizedValue((p.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

}  // namespace Engine::UI
