#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine::Scene {
class ComponentRegistry;
}

namespace Engine::UI {

// The root of a screen tree. Widgets are laid out in canvas units; the canvas maps them to the
// screen with one scale factor computed from the screen size and the reference resolution, blending
// the width and height ratios logarithmically by matchWidthOrHeight (0: match the width, 1: the height).
// A reference resolution of zero means canvas units are screen pixels. With matchShorterSide the
// screen's shorter side is matched to the reference's shorter side instead, so that a screen keeps
// its size in portrait and landscape alike.
class Canvas : public Scene::Component {
public:
    static void Register(Scene::ComponentRegistry& registry);
    static constexpr glm::vec2 kDefaultScreenSize{540.0f, 960.0f};
    Canvas() = default;
    ~Canvas() override;

    void OnEnable() override;
    void OnDisable() override;
    // The canvases that are active and enabled, of every world, in no particular order: the event
    // system finds the screens through them without walking every object. The count changes with
    // each canvas that comes or goes.
    static const std::vector<Canvas*>& Live() { return live_; }
    static std::uint64_t LiveVersion() { return liveVersion_; }

    const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& v) { referenceResolution_ = v; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    bool MatchShorterSide() const { return matchShorterSide_; }
    void SetMatchShorterSide(bool match) { matchShorterSide_ = match; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // Canvases with a higher order are drawn over (and hit before) lower ones.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    // The screen in pixels, set by the front end; headless runs keep the default.
    const glm::vec2& ScreenSize() const { return screenSize_; }
    void SetScreenSize(const glm::vec2& size) { screenSize_ = size; }

    float ScaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(const glm::vec2& screenPoint) const { return screenPoint / ScaleFactor(); }
    glm::vec2 CanvasToScreen(const glm::vec2& canvasPoint) const { return canvasPoint * ScaleFactor(); }

    // True when no ancestor carries a canvas.
    bool IsRootCanvas() const;

    // Applies the aspect-ratio fitters and grid layouts of the active tree, parents before children.
    void Layout();

private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.0f;
    bool matchShorterSide_ = false;
    int sortOrder_ = 0;
    glm::vec2 screenSize_ = kDefaultScreenSize;

    void Forget();
    static inline std::vector<Canvas*> live_;
    static inline std::uint64_t liveVersion_ = 0;
};

}  // namespace Engine::UI
