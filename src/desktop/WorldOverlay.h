#pragma once

#include <glm/glm.hpp>
#include <vector>

struct ImDrawList;

namespace Engine::Render {
class GuideArrow;
class WorldFillBar;
class WorldSign;
}  // namespace Engine::Render
namespace Engine::UI {
class Text;
}

namespace Desktop {

class RichTextPainter;
class SceneRenderer;

// What floats over places in the world, drawn flat on top of the scene where the place appears on
// screen: the entity signs (a dark rounded pill with the sign's two lines and a round badge with
// a padlock, a plus for a purchase or an arrow for an upgrade, pointing down at the spot), the fill
// bars of timed spots (a pill that drains with the work left) and any
// other world text on a softer pill. Sizes follow the window's shorter side and shrink a little
// with distance; far things are drawn first.
//
// Signs are laid out so that they read: each is kept inside the window, off the screen's buttons,
// off the figures that must stay clear (the player), off the names over places, off the cash piles
// and off the signs placed before it; a sign that had to move keeps a thin line to its place. Signs that can be acted on are placed first,
// nearest to the player first; locked, calm and far ones step back (smaller, fainter) and are left
// out when no free place is near.
//
// The guide arrow is placed before the signs and drawn last: it bounces right over its place (above
// the player there, never over the screen's buttons) and the signs make way for it, since the
// arrow drifting off its place points at the wrong thing; a place off the picture gets the arrow at
// the picture's edge, pointing toward it.
class WorldOverlay {
public:
    // A rectangle in window coordinates.
    struct Rect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        bool Overlaps(const Rect& other) const {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };

    explicit WorldOverlay(RichTextPainter& text);

    // Draws what the scene renderer found in its last Render, keeping signs off `keepOut` (the
    // screen's buttons); answers how many things it drew. `seconds` runs the arrow's bounce.
    int Draw(ImDrawList& list, const SceneRenderer& scene, const glm::vec2& windowSize,
             const std::vector<Rect>& keepOut, double seconds = 0.0);

    // Where the last Draw put the signs' pills.
    const std::vector<Rect>& SignRects() const { return signRects_; }
    // Where the last Draw put the guide arrows (at the top of their bounce).
    const std::vector<Rect>& ArrowRects() const { return arrowRects_; }
    // Where each arrow's tip would be with nothing in its way (its place, raised a little).
    std::vector<glm::vec2> ArrowPlaces() const;

private:
    struct Placed {
        enum class Kind { Sign, FillBar, Label } kind;
        const void* what;
        glm::vec2 at;  // window coordinates
        float unit;    // pixels per design pixel at that depth
        float depth;
        glm::vec2 centre{0.0f};  // signs: where the pill went (at, unless it had to move)
        bool calm = false;       // signs: stepped back
        float distance = 0.0f;   // signs: from the player's screen place, pixels
    };
    // A sign's measures at its unit.
    struct SignSize {
        float infoPixels = 0.0f, pricePixels = 0.0f;
        glm::vec2 infoSize{0.0f}, priceSize{0.0f};
        float gap = 0.0f, textHeight = 0.0f, height = 0.0f, width = 0.0f;
        float badgeSize = 0.0f, textOffset = 0.0f;
        bool hasInfo = false, hasPrice = false;
    };

    bool Project(const glm::vec3& world, Placed& placed) const;
    SignSize Measure(const Engine::Render::WorldSign& sign, float unit) const;
    // Finds the pill a free place near its anchor; false when there is none.
    bool PlaceSign(Placed& placed, const SignSize& size, const std::vector<Rect>& taken) const;
    void DrawSign(ImDrawList& list, const Engine::Render::WorldSign& sign, const Placed& placed);
    void DrawFillBar(ImDrawList& list, const Engine::Render::WorldFillBar& bar, const Placed& placed);
    void DrawLabel(ImDrawList& list, const Engine::UI::Text& text, const Placed& placed);
    // Where a label's pill goes.
    Rect LabelRect(const Engine::UI::Text& text, const Placed& placed) const;
    // The arrow's box with its tip at `tip`, pointing along `down` (unit length, screen).
    Rect ArrowBox(const glm::vec2& tip, const glm::vec2& down, float size) const;
    struct PlacedArrow {
        glm::vec2 tip{0.0f};
        glm::vec2 down{0.0f, 1.0f};
        float size = 0.0f;
        glm::vec2 place{0.0f};
    };
    // Finds the arrow's place off what is taken so far and takes it, bounce included.
    void PlaceArrow(const Engine::Render::GuideArrow& arrow);
    void DrawArrow(ImDrawList& list, const PlacedArrow& arrow, double seconds) const;

    RichTextPainter& text_;
    glm::mat4 viewProjection_{1.0f};
    glm::vec2 windowSize_{1.0f};
    std::vector<Placed> placed_;  // kept between frames
    std::vector<Rect> taken_;
    std::vector<Placed*> signOrder_;  // kept between frames
    std::vector<Rect> signRects_;
    std::vector<Rect> arrowRects_;
    std::vector<PlacedArrow> arrows_;
};

}  // namespace Desktop
