/*
 * Recomputes one or both sides of a widget from a width / height ratio each time Apply runs. Mode
 * and ratio come from the registered JSON fields or the setters, which only store them, so a
 * change shows after the next Apply.
 */
#include "engine/UI/AspectRatioFitter.h"

#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/EnumJson.h"
#include "engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {

using Mode = AspectRatioFitter::AspectMode;
constexpr std::pair<Mode, const char*> kModeNames[] = {{Mode::None, "None"},
                                                       {Mode::WidthControlsHeight, "WidthControlsHeight"},
                                                       {Mode::HeightControlsWidth, "HeightControlsWidth"},
                                                       {Mode::FitInParent, "FitInParent"},
                                                       {Mode::EnvelopeParent, "EnvelopeParent"}};

}  // namespace

void from_json(const nlohmann::json& json, AspectRatioFitter::AspectMode& mode) {
    ReadEnumName(json, mode, kModeNames);
}
void to_json(nlohmann::json& json, const AspectRatioFitter::AspectMode& mode) {
    WriteEnumName(json, mode, kModeNames);
}

void AspectRatioFitter::Register(Scene::ComponentRegistry& registry) {
    registry.Register<AspectRatioFitter>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::aspectMode_)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio_);
}

void AspectRatioFitter::Apply() {
    RectTransform* rt = Owner().GetComponent<RectTransform>();
    if (!rt || aspectRatio_ <= 0.0f) return;
    switch (aspectMode_) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            // Axis 1 is the height, axis 0 the width. At ratio 1.5, a width of 300 gives a height
            // of 200.
            rt->SetSizeWithCurrentAnchors(1, rt->Size().x / aspectRatio_);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(0, rt->Size().y * aspectRatio_);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const glm::vec2 parent = rt->ParentRect().Size();
            // An empty parent leaves the widget as it was, and the division below needs a height
            // above zero.
            if (parent.x <= 0.0f || parent.y <= 0.0f) return;
            // With ratio 1, a 400x200 parent is wider: fitting goes by height and gives 200x200,
            // covering goes by width and gives 400x400. In a 200x400 parent both choices swap,
            // with the same two sizes.
            const bool parentWider = parent.x / parent.y > aspectRatio_;
            // Fitting inside a wider parent is limited by its height; covering it, by its width.
            const bool byHeight = (aspectMode_ == AspectMode::FitInParent) == parentWider;
            const glm::vec2 size = byHeight ? glm::vec2(parent.y * aspectRatio_, parent.y)
                                            : glm::vec2(parent.x, parent.x / aspectRatio_);
            // Anchors and position are settled before the size, so the size is applied to the
            // final anchors.
            rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rt->SetAnchoredPosition({0.0f, 0.0f});
            rt->SetSize(size);
            return;
        }
    }
}

}  // namespace Engine::UI
