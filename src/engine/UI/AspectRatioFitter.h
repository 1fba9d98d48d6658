#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// Resizes the widget's rectangle to keep a width / height ratio when the canvas is laid out.
// WidthControlsHeight and HeightControlsWidth keep one side and derive the other; FitInParent and
// EnvelopeParent stretch the anchors over the parent, centre the widget and make it the largest
// rectangle of the ratio inside the parent, or the smallest one that covers it.
class AspectRatioFitter : public Scene::Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static void Register(Scene::ComponentRegistry& registry);

    AspectMode Mode() const { return aspectMode_; }
    void SetMode(AspectMode mode) { aspectMode_ = mode; }
    float Ratio() const { return aspectRatio_; }
    void SetRatio(float ratio) { aspectRatio_ = ratio; }

    // Resizes the object's RectTransform; nothing without one or with a ratio that is not positive.
    void Apply();

private:
    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
};

void from_json(const nlohmann::json& json, AspectRatioFitter::AspectMode& mode);
void to_json(nlohmann::json& json, const AspectRatioFitter::AspectMode& mode);

}  // namespace Engine::UI
