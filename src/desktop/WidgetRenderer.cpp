/*
 * Paints the game's widget tree with ImGui, used purely as a painter: no ImGui window is opened,
 * and shapes go straight into the background draw list. Each Draw lays out the canvases, gathers
 * the rectangles that world signs must avoid, paints the world overlay and then walks the canvases
 * from bottom to top. DrawObject passes an object's components to the matching Draw function and
 * then visits its children, so later objects cover earlier ones. A Frame carries the list, the
 * scene and the factor from canvas units to window pixels through all of this.
 */
#include "desktop/WidgetRenderer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <glm/gtc/constants.hpp>

#include "desktop/RichTextPainter.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SpriteIcons.h"
#include "desktop/WorldOverlay.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Confetti.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Text.h"

namespace Desktop {

using Engine::UI::Text;

namespace {

// Rectangles as (x0, y0, x1, y1).
std::vector<glm::vec4> AsVec4s(const std::vector<WorldOverlay::Rect>& rects) {
    std::vector<glm::vec4> out;
    for (const WorldOverlay::Rect& r : rects) out.emplace_back(r.min.x, r.min.y, r.max.x, r.max.y);
    return out;
}

// Pixel sizes the font is loaded at; the constructor hands them to the text painter paired with
// their fonts.
constexpr float kFontSizes[] = {16.0f, 24.0f, 36.0f, 54.0f, 80.0f};
// Images wholly in this top part of the window make the bar the world's signs keep off.
constexpr float kTopBand = 0.2f;

// Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The clamp before it keeps each
// channel within its byte.
ImU32 ToColor(const glm::vec4& c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f);
    return IM_COL32(static_cast<int>(v.r * 255.0f + 0.5f), static_cast<int>(v.g * 255.0f + 0.5f),
                    static_cast<int>(v.b * 255.0f + 0.5f), static_cast<int>(v.a * 255.0f + 0.5f));
}

ImVec2 ToIm(const glm::vec2& v) {
    return {v.x, v.y};
}

// A pie from the top, clockwise, cut into convex slices for ImGui's convex fill.
void FillPie(ImDrawList& list, const ImVec2& centre, float radius, float fraction, ImU32 color) {
    // With Y downwards -90 degrees is the top and growing angles run clockwise.
    const float start = -glm::half_pi<float>();
    const float end = start + glm::two_pi<float>() * fraction;
    // A pie of more than half a turn is not convex, so it is cut into quarters. A fraction of 0.6
    // is 216 degrees and gives slices of 90, 90 and 36. Filling a slice also clears the path for
    // the next one.
    for (float a = start; a < end; a += glm::half_pi<float>()) {
        const float b = std::min(a + glm::half_pi<float>(), end);
        list.PathLineTo(centre);
        list.PathArcTo(centre, radius, a, b, 12);
        list.PathFillConvex(color);
    }
}

}  // namespace

// The order matters: the context must exist before its settings and fonts are touched, and both
// backends attach to it. The fonts have to be in the atlas before the first Draw, whose OpenGL
// NewFrame uploads it.
WidgetRenderer::WidgetRenderer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    // ImGui only paints here; the pointer belongs to the game's event system.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    std::vector<std::pair<float, ImFont*>> fonts;
    // Checked beforehand because ImGui can assert on a font file it cannot open, instead of just
    // returning null.
    const bool haveFont = std::filesystem::exists(kFontPath);
    if (!haveFont) Engine::Core::Log::Warning(std::string("font missing, using ImGui's own: ") + kFontPath);
    for (float size : kFontSizes) {
        ImFont* font = nullptr;
        if (haveFont) font = io.Fonts->AddFontFromFileTTF(kFontPath, size);
        // Covers a missing file as well as one that fails to load. Every size therefore has a
        // usable font, and the painter's list has no null entries.
        if (!font) {
            ImFontConfig config;
            config.SizePixels = size;
            font = io.Fonts->AddFontDefault(&config);
        }
        fonts.emplace_back(size, font);
    }
    text_ = std::make_unique<RichTextPainter>(std::move(fonts));
    overlay_ = std::make_unique<WorldOverlay>(*text_);
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends keep their data in the ImGui context, so they must shut down before it is
// destroyed.
WidgetRenderer::~WidgetRenderer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void WidgetRenderer::Draw(Engine::UI::EventSystem& events, const SceneRenderer& scene,
                          const glm::vec2& screenSize, const glm::vec2& windowSize) {
    ImGui_ImplOpenGL3_NewFrame();
    // The font atlas is on the GPU now; its pixels need not stay in memory as well.
    ImGui::GetIO().Fonts->ClearTexData();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    widgetsDrawn_ = 0;
    events.SetScreenSize(screenSize);
    // Layout has to come before the keep-out search and the painting, since both read the widgets'
    // final rectangles.
    events.LayoutCanvases();
    // A screen 1920 wide in a window 960 wide gives 0.5. Only the widths are compared, so both
    // sizes need the same proportions. A width of zero falls back to 1 and avoids the division.
    const float toWindow = screenSize.x > 0.0f ? windowSize.x / screenSize.x : 1.0f;
    Frame frame;
    frame.list = ImGui::GetBackgroundDrawList();
    frame.scene = &scene;
    frame.scale = toWindow;
    auto canvases = events.RootCanvases();
    keepOut_.clear();
    // All canvases are searched before the overlay is drawn, as the signs need the complete set of
    // rectangles to keep clear of.
    for (Engine::UI::Canvas* canvas : canvases)
        FindKeepOut(canvas->Owner(), canvas->ScaleFactor() * toWindow, windowSize.y * kTopBand);
    std::vector<WorldOverlay::Rect> keepOut;
    for (const glm::vec4& r : keepOut_) keepOut.push_back({{r.x, r.y}, {r.z, r.w}});
    // The overlay shares the widgets' draw list, and what is added first lies underneath, so the
    // signs stay below the whole interface.
    widgetsDrawn_ += overlay_->Draw(*frame.list, scene, windowSize, keepOut, ImGui::GetTime());
    // The list has the top canvas first; paint from the bottom up.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // Each canvas has its own scale: a factor of 1.5 in a window at 0.5 makes one canvas unit
        // 0.75 pixels.
        frame.scale = (*it)->ScaleFactor() * toWindow;
        DrawObject((*it)->Owner(), frame);
    }

    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

std::vector<glm::vec4> WidgetRenderer::SignRects() const {
    return AsVec4s(overlay_->SignRects());
}

std::vector<glm::vec4> WidgetRenderer::ArrowRects() const {
    return AsVec4s(overlay_->ArrowRects());
}

std::vector<glm::vec2> WidgetRenderer::ArrowPlaces() const {
    return overlay_->ArrowPlaces();
}

// Window pixels as left, top, right, bottom, from the latest Draw; empty before the first one.
std::vector<glm::vec4> WidgetRenderer::KeepOutRects() const {
    return keepOut_;
}

// Walks the tree like DrawObject does. An inactive object hides its whole subtree, while one
// without a RectTransform adds nothing itself but still has its children searched.
void WidgetRenderer::FindKeepOut(const Engine::Scene::GameObject& object, float scale, float topBand) {
    if (!object.ActiveSelf()) return;
    if (const auto* rt = object.GetComponent<Engine::UI::RectTransform>()) {
        const Engine::UI::UIRect r = rt->DrawnRect();
        const glm::vec2 min = r.Min() * scale, max = r.Max() * scale;
        const auto* selectable = object.GetComponent<Engine::UI::Selectable>();
        const auto* image = object.GetComponent<Engine::UI::Image>();
        // Being enabled is enough: a button that cannot be used at the moment is still drawn and
        // still keeps signs away.
        const bool button = selectable && selectable->Enabled();
        // In a window 1000 pixels high the band is 200: a bar from 0 to 120 counts, but a
        // background from 0 to 1000 does not, or it would leave the signs no room. Fully
        // transparent and empty images are left out too.
        const bool topBar = image && image->Enabled() && image->Color().a > 0.0f && max.y <= topBand &&
                            max.x > min.x && max.y > min.y;
        if (button || topBar) keepOut_.emplace_back(min.x, min.y, max.x, max.y);
    }
    for (const auto& child : object.Children()) FindKeepOut(*child, scale, topBand);
}

// Paints depth first: the object's own components, then its children on top.
void WidgetRenderer::DrawObject(const Engine::Scene::GameObject& object, const Frame& frame) {
    if (!object.ActiveSelf()) return;
    const auto* rt = object.GetComponent<Engine::UI::RectTransform>();
    bool clip = false;
    if (rt) {
        // A pressed button darkens; one that cannot be used is washed out.
        glm::vec4 tint{1.0f};
        // The tint reaches only the components of this same object. Children start again from
        // white unless they have a Selectable of their own.
        if (const auto* selectable = object.GetComponent<Engine::UI::Selectable>();
            selectable && selectable->Enabled()) {
            if (!selectable->Interactable())
                tint = {0.75f, 0.75f, 0.75f, 0.8f};
            else if (selectable->IsPressed())
                tint = {0.85f, 0.85f, 0.85f, 1.0f};
        }
        // Components are painted in the order they are stored, so a later one covers an earlier
        // one.
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (const auto* image = dynamic_cast<const Engine::UI::Image*>(component.get())) {
                DrawImage(*image, tint, frame);
            } else if (const auto* raw = dynamic_cast<const Engine::UI::RawImage*>(component.get())) {
                DrawRawImage(*raw, tint, frame);
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                DrawText(*text, tint, frame);
            } else if (const auto* confetti = dynamic_cast<const Engine::UI::Confetti*>(component.get())) {
                DrawConfetti(*confetti, frame);
            }
        }
        // The focus frame is drawn after the components so that the field's own background cannot
        // hide it.
        if (const auto* field = object.GetComponent<Engine::UI::InputField>(); field && field->IsFocused()) {
            const Engine::UI::UIRect r = rt->DrawnRect();
            frame.list->AddRect(ToIm(r.Min() * frame.scale), ToIm(r.Max() * frame.scale),
                                IM_COL32(255, 193, 7, 255), 6.0f * frame.scale, 0,
                                std::max(1.5f, 3.0f * frame.scale));
        }
        if (const auto* scroll = object.GetComponent<Engine::UI::ScrollRect>(); scroll && scroll->Enabled()) {
            const Engine::UI::UIRect r = rt->DrawnRect();
            // Set after the object's own components, so only the children are cut to the scroll
            // area. The last argument intersects with the clip already in force, which keeps a
            // nested area inside its parent's.
            frame.list->PushClipRect(ToIm(r.Min() * frame.scale), ToIm(r.Max() * frame.scale), true);
            clip = true;
        }
    }
    for (const auto& child : object.Children()) DrawObject(*child, frame);
    // Must match the push above; a clip left on the list would also cut the widgets painted
    // afterwards.
    if (clip) frame.list->PopClipRect();
}

// The owner must have a RectTransform, as it is used without a test; DrawObject comes here only
// for objects that have one.
void WidgetRenderer::DrawImage(const Engine::UI::Image& image, const glm::vec4& tint, const Frame& frame) {
    const auto* rt = image.Owner().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::UIRect r = rt->DrawnRect();
    ImVec2 min = ToIm(r.Min() * frame.scale);
    ImVec2 max = ToIm(r.Max() * frame.scale);
    const glm::vec4 color = image.Color() * tint;
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    ++widgetsDrawn_;
    // An icon brings its own colours, so only the alpha is passed on: the image's colour, its fill
    // amount and the darkening of a pressed button have no effect here. The fading of an unusable
    // button does.
    if (SpriteIcons::IsKnown(image.Sprite())) {
        SpriteIcons::Draw(*frame.list, image.Sprite(), min, max, color.a);
        return;
    }
    const float w = max.x - min.x, h = max.y - min.y;
    // Leaving off the first letter lets both spellings match, such as "Circle" and "circle".
    const bool round =
        image.Sprite().find("ircle") != std::string::npos || image.Sprite().find("ound") != std::string::npos;
    // Round sprites get half the shorter side, which turns a square into a circle. Others get 12
    // canvas units but at most a quarter of the shorter side, so a bar 20 pixels high has corners
    // of no more than 5.
    const float rounding =
        round ? std::min(w, h) * 0.5f : std::min(12.0f * frame.scale, std::min(w, h) * 0.25f);
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    const ImU32 col = ToColor(color);
    switch (image.GetFillMethod()) {
        case Engine::UI::Image::FillMethod::Horizontal:
            // The left edge stays put: 200 pixels at 0.25 leave 50. The corner radius is held to
            // half of what remains, so that a nearly empty bar stays well formed.
            max.x = min.x + w * fill;
            frame.list->AddRectFilled(min, max, col, std::min(rounding, (max.x - min.x) * 0.5f));
            break;
        case Engine::UI::Image::FillMethod::Vertical:
            // Moving the top edge down keeps the bottom fixed, so the image fills upwards.
            min.y = max.y - h * fill;
            frame.list->AddRectFilled(min, max, col, std::min(rounding, (max.y - min.y) * 0.5f));
            break;
        case Engine::UI::Image::FillMethod::Radial360:
            // A full image skips the pie and so keeps its rounded corners.
            if (fill >= 1.0f) {
                frame.list->AddRectFilled(min, max, col, rounding);
            } else {
                frame.list->PushClipRect(min, max, true);
                const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
                // The pie must reach the corners of the rectangle, so its radius is half the
                // diagonal plus a pixel: 60 by 80 gives 51. The clip cuts off what sticks out.
                FillPie(*frame.list, centre, std::sqrt(w * w + h * h) * 0.5f + 1.0f, fill, col);
                frame.list->PopClipRect();
            }
            break;
    }
}

// A fixed scatter per piece, so that every frame draws the same pieces further on.
static float Scatter(int i, int salt) {
    // Mixes piece and salt into a number from 0 to 1, both included. Unsigned arithmetic is used
    // because it may wrap round. A different salt gives the same piece an unrelated value for
    // another trait.
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Keeps no state for the pieces: each position is worked out afresh from the elapsed time, so a
// skipped frame changes nothing in the paths.
void WidgetRenderer::DrawConfetti(const Engine::UI::Confetti& confetti, const Frame& frame) {
    if (!confetti.Playing()) return;
    const auto* rt = confetti.Owner().GetComponent<Engine::UI::RectTransform>();
    if (!rt) return;
    ++widgetsDrawn_;
    const Engine::UI::UIRect r = rt->DrawnRect();
    const glm::vec2 min = r.Min() * frame.scale, size = r.Size() * frame.scale;
    const float t = confetti.elapsed;
    // Full strength until 0.4 before the end, then down to zero: with duration 2 and t at 1.8 it
    // is 0.5.
    const float fade = std::clamp((confetti.duration - t) / 0.4f, 0.0f, 1.0f);
    static constexpr glm::vec4 kColors[] = {{1.0f, 0.80f, 0.15f, 1.0f}, {0.98f, 0.40f, 0.55f, 1.0f},
                                            {0.30f, 0.80f, 0.78f, 1.0f}, {0.55f, 0.45f, 0.95f, 1.0f},
                                            {0.45f, 0.85f, 0.35f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    const float unit = frame.scale * 2.0f;
    for (int i = 0; i < confetti.pieces; ++i) {
        const float speed = size.y * (0.35f + 0.3f * Scatter(i, 1));
        // Pieces start up to half the area's height above its top, which spreads their arrival.
        // With a height of 1000 and both scatters at 0.5, a piece starts at -250, falls at 500 and
        // reaches the bottom at t = 2.5.
        const float y = min.y - size.y * 0.5f * Scatter(i, 2) + speed * t;
        // The margin lets a piece leave the area completely before it is dropped.
        if (y > min.y + size.y + 20.0f * unit) continue;
        const float x = min.x + size.x * Scatter(i, 3) + std::sin(t * (1.5f + Scatter(i, 4) * 2.0f) + i) * 14.0f * unit;
        const float angle = t * (3.0f + 4.0f * Scatter(i, 5)) + static_cast<float>(i);
        // Paper turning over: its width swings between full and edge-on.
        const float w = 7.0f * unit * (0.3f + 0.7f * std::abs(std::cos(t * 5.0f + i))), h = 4.0f * unit;
        // Two half-axes at right angles, turned by the angle; the four corners are the centre plus
        // or minus each.
        const glm::vec2 ax{std::cos(angle) * w, std::sin(angle) * w}, ay{-std::sin(angle) * h, std::cos(angle) * h};
        glm::vec4 color = kColors[i % 6];
        color.a *= fade;
        const glm::vec2 c{x, y};
        frame.list->AddQuadFilled(ToIm(c - ax - ay), ToIm(c + ax - ay), ToIm(c + ax + ay), ToIm(c - ax + ay),
                                  ToColor(color));
    }
    const auto* target = confetti.coinsTo.Get();
    // The coins are optional: without a count or a target widget the falling paper is all there
    // is.
    if (confetti.coins <= 0 || !target) return;
    const Engine::UI::UIRect to = target->DrawnRect();
    const glm::vec2 from = (r.Min() + r.Size() * 0.5f) * frame.scale;
    // The target's rectangle is scaled with this canvas's factor, so the target has to be on a
    // canvas of the same scale.
    const glm::vec2 end = (to.Min() + to.Size() * 0.5f) * frame.scale;
    const glm::vec2 along = end - from;
    // A sideways direction of length 1. When start and end nearly coincide there is none, and zero
    // avoids dividing by a tiny length.
    const glm::vec2 across = glm::length(along) > 1.0f ? glm::vec2(-along.y, along.x) / glm::length(along) : glm::vec2(0.0f);
    for (int k = 0; k < confetti.coins; ++k) {
        // The coin's progress from 0 to 1; coin k sets off k gaps after the first. Outside that
        // range it has not left yet or has already landed.
        const float u = (t - static_cast<float>(k) * Engine::UI::Confetti::kCoinGap) / Engine::UI::Confetti::kCoinFlight;
        if (u < 0.0f || u > 1.0f) continue;
        // Out in a fan first, then quickly into the counter.
        const float e = u * u * (3.0f - 2.0f * u);
        // The sine is zero at both ends, so a coin leaves and lands exactly on the line and swings
        // out only on the way. Odd and even coins take opposite sides, by 15 to 40 percent of the
        // distance at the widest.
        const float bulge = std::sin(u * glm::pi<float>()) * glm::length(along) * (0.15f + 0.25f * Scatter(k, 7)) *
                            (k % 2 ? 1.0f : -1.0f);
        const glm::vec2 at = from + along * e + across * bulge;
        // Shrinks from 60 to 36 canvas units during the flight.
        const float s = (60.0f - 24.0f * u) * frame.scale;
        SpriteIcons::Draw(*frame.list, "CashIcon", ToIm(at - glm::vec2(s * 0.5f)), ToIm(at + glm::vec2(s * 0.5f)), 1.0f);
    }
}

void WidgetRenderer::DrawRawImage(const Engine::UI::RawImage& image, const glm::vec4& tint,
                                  const Frame& frame) {
    const auto* rt = image.Owner().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::UIRect r = rt->DrawnRect();
    const ImVec2 min = ToIm(r.Min() * frame.scale);
    const ImVec2 max = ToIm(r.Max() * frame.scale);
    const glm::vec4 color = image.Color() * tint;
    ++widgetsDrawn_;
    // Zero is never the name of a GL texture, so it can stand for "none" and lead to the
    // placeholder below.
    if (const unsigned texture = frame.scene->TargetTexture(image.Texture())) {
        // GL pictures start at the bottom row.
        frame.list->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)), min, max,
                             ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f), ToColor(color));
        return;
    }
    // No picture yet: a dark frame with a cross, so the place is visible.
    frame.list->AddRectFilled(min, max, ToColor(glm::vec4(0.22f, 0.20f, 0.24f, color.a)));
    frame.list->AddRect(min, max, ToColor(glm::vec4(0.55f, 0.52f, 0.58f, color.a)), 0.0f, 0, 2.0f);
    frame.list->AddLine(min, max, ToColor(glm::vec4(0.40f, 0.38f, 0.44f, color.a)), 1.5f);
    frame.list->AddLine({min.x, max.y}, {max.x, min.y}, ToColor(glm::vec4(0.40f, 0.38f, 0.44f, color.a)),
                        1.5f);
}

void WidgetRenderer::DrawText(const Text& text, const glm::vec4& tint, const Frame& frame) {
    if (text.GetText().empty()) return;
    const auto* rt = text.Owner().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::UIRect r = rt->DrawnRect();
    // The text scales with its widget (a pressed button shrinks its label too).
    const float widgetScale = r.width > 0.0f && rt->Rect().width > 0.0f ? r.width / rt->Rect().width : 1.0f;
    DrawTextIn(text, r.Min() * frame.scale, r.Size() * frame.scale,
               text.FontSize() * frame.scale * widgetScale, tint, frame);
}

void WidgetRenderer::DrawTextIn(const Text& text, const glm::vec2& min, const glm::vec2& size, float pixels,
                                const glm::vec4& tint, const Frame& frame) {
    // Text under one pixel would be unreadable, so it is neither painted nor counted.
    if (pixels < 1.0f) return;
    ++widgetsDrawn_;
    text_->Paint(*frame.list, text.Runs(), text.GetAlignment(), min, size, pixels, tint);
}

}  // namespace Desktop
