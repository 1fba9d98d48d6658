#pragma once

#include <glm/glm.hpp>
#include <vector>

struct ImDrawList;

namespace Engine::Render {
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
// other world text on a softer pill. Sizes follow the window's width and shrink a little with
// distance; far things are drawn first.
class WorldOverlay {
public:
    explicit WorldOverlay(RichTextPainter& text);

    // Draws what the scene renderer found in its last Render; answers how many things it drew.
    int Draw(ImDrawList& list, const SceneRenderer& scene, const glm::vec2& windowSize);

private:
    struct Placed {
        enum class Kind { Sign, FillBar, Label } kind;
        const void* what;
        glm::vec2 at;  // window coordinates
        float unit;    // pixels per design pixel at that depth
        float depth;
    };

    bool Project(const glm::vec3& world, Placed& placed) const;
    void DrawSign(ImDrawList& list, const Engine::Render::WorldSign& sign, const Placed& placed);
    void DrawFillBar(ImDrawList& list, const Engine::Render::WorldFillBar& bar, const Placed& placed);
    void DrawLabel(ImDrawList& list, const Engine::UI::Text& text, const Placed& placed);

    RichTextPainter& text_;
    glm::mat4 viewProjection_{1.0f};
    glm::vec2 windowSize_{1.0f};
    std::vector<Placed> placed_;  // kept between frames
};

}  // namespace Desktop
