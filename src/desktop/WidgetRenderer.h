#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ImDrawList;
struct ImFont;
struct SDL_Window;

namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Confetti;
class EventSystem;
class Image;
class RawImage;
class Text;
}  // namespace Engine::UI

namespace Desktop {

class RichTextPainter;
class SceneRenderer;
class WorldOverlay;

// Draws the screen widgets with Dear ImGui on top of the scene: first what floats over places in
// the world (WorldOverlay), then every root canvas, lowest sort order
// first, active widgets in sibling order. Images are rounded rectangles in their colour cut to their
// fill amount, texts are DejaVu Sans Bold with their rich-text colours and inline sprite icons, raw
// images show an off-screen camera's picture (or a placeholder), and pressed or disabled buttons are
// shaded. Scroll lists clip their content. Owns the ImGui context.
class WidgetRenderer {
public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    WidgetRenderer(SDL_Window* window, void* glContext);
    ~WidgetRenderer();
    WidgetRenderer(const WidgetRenderer&) = delete;
    WidgetRenderer& operator=(const WidgetRenderer&) = delete;

    // Lays the canvases out for the screen (pixels) and draws them into a window of windowSize
    // (window coordinates).
    void Draw(Engine::UI::EventSystem& events, const SceneRenderer& scene, const glm::vec2& screenSize,
              const glm::vec2& windowSize);
    // Widgets (images, raw images, texts) drawn by the last Draw.
    int WidgetsDrawn() const { return widgetsDrawn_; }
    // Window rectangles (min x, min y, max x, max y) of the last Draw: the signs over the world
    // and what they keep off (the buttons and the bar along the top).
    std::vector<glm::vec4> SignRects() const;
    std::vector<glm::vec4> ArrowRects() const;
    std::vector<glm::vec2> ArrowPlaces() const;
    std::vector<glm::vec4> KeepOutRects() const;

private:
    struct Frame {
        ImDrawList* list = nullptr;
        const SceneRenderer* scene = nullptr;
        float scale = 1.0f;  // canvas units to ImGui coordinates
    };

    void DrawObject(const Engine::Scene::GameObject& object, const Frame& frame);
    // What the world's signs must stay off: buttons, and the images of the bar along the top.
    void FindKeepOut(const Engine::Scene::GameObject& object, float scale, float topBand);
    void DrawImage(const Engine::UI::Image& image, const glm::vec4& tint, const Frame& frame);
    void DrawRawImage(const Engine::UI::RawImage& image, const glm::vec4& tint, const Frame& frame);
    void DrawConfetti(const Engine::UI::Confetti& confetti, const Frame& frame);
    void DrawText(const Engine::UI::Text& text, const glm::vec4& tint, const Frame& frame);
    // Lays the text's runs into a box (ImGui coordinates) at a font size in pixels.
    void DrawTextIn(const Engine::UI::Text& text, const glm::vec2& min, const glm::vec2& size, float pixels,
                    const glm::vec4& tint, const Frame& frame);

    std::unique_ptr<RichTextPainter> text_;
    std::unique_ptr<WorldOverlay> overlay_;  // signs, fill bars and labels over the scene
    int widgetsDrawn_ = 0;
    std::vector<glm::vec4> keepOut_;
};

}  // namespace Desktop
