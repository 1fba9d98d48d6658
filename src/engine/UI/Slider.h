#pragma once

#include "engine/UI/IDragHandler.h"
#include "engine/UI/Selectable.h"

namespace Engine::UI {

// A value between min and max, set by pressing or dragging along the widget from left (min) to right
// (max). With wholeNumbers the value is rounded to an integer.
class Slider : public Selectable, public IDragHandler {
public:
    static void Register(Scene::ComponentRegistry& registry);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Changing a bound keeps the value inside the new range (raising onValueChanged if it moves).
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    // Always within the bounds (and whole when asked), whatever a scene file wrote.
    float Value() const { return Constrain(value_); }
    // Raises onValueChanged when the constrained value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
    // 0 at min, 1 at max.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    Core::Signal<float> onValueChanged;

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(const PointerEventData& event);

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace Engine::UI
