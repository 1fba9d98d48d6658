#pragma once

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// Shrinks a widget evenly, through its local scale, when the canvas is laid out, so that it and a
// margin around it fit inside its parent: a card laid out for a portrait screen stays whole in a
// landscape window. It never grows the widget beyond its laid-out size. A sheet that must leave the view
// above it free can also be held to a share of the parent's height.
class ScaleToFitParent : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);

    float Margin() const { return margin_; }
    void SetMargin(float margin) { margin_ = margin; }
    float MaxHeightShare() const { return maxHeightShare_; }
    void SetMaxHeightShare(float share) { maxHeightShare_ = share; }

    // Sets the object's local x and y scale; nothing without a RectTransform or with an empty one.
    void Apply();

private:
    // Canvas units kept free on every side.
    float margin_ = 0.0f;
    // The most of the parent's height the widget may take, 0 to 1.
    float maxHeightShare_ = 1.0f;
};

}  // namespace Engine::UI
