#include "desktop/WorldOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "desktop/RichTextPainter.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SpriteIcons.h"
#include "desktop/WindowProjection.h"
#include "engine/Render/GuideArrow.h"
#include "engine/Render/WorldFillBar.h"
#include "engine/Render/WorldSign.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace Desktop {

using Engine::Render::WorldFillBar;
using Engine::Render::WorldSign;
using Engine::UI::Text;

namespace {

// Sizes are designed for a 540-wide window seen from the game camera's usual distance.
constexpr float kDesignWidth = 540.0f;
constexpr float kDesignDepth = 27.0f;
// Signs farther than this from the player (world units, on the floor) step back.
constexpr float kFarSign = 9.0f;
constexpr float kCalmScale = 0.86f;
constexpr float kCalmAlpha = 0.72f;
// How high the guide arrow bounces, in arrow lengths.
constexpr float kArrowLift = 0.35f;

// Clamps first, since a channel outside 0 to 1 would spill into its neighbours' bits when packed.
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 Rgba(const glm::vec4& c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f);
    return IM_COL32(static_cast<int>(v.r * 255.0f + 0.5f), static_cast<int>(v.g * 255.0f + 0.5f),
                    static_cast<int>(v.b * 255.0f + 0.5f), static_cast<int>(v.a * 255.0f + 0.5f));
}

const glm::vec4 kPill{0.12f, 0.14f, 0.22f, 0.88f};
const glm::vec4 kPillEdge{1.0f, 1.0f, 1.0f, 0.16f};
const glm::vec4 kLocked{0.55f, 0.58f, 0.66f, 1.0f};
const glm::vec4 kPurchase{0.30f, 0.78f, 0.38f, 1.0f};
const glm::vec4 kUpdate{0.20f, 0.58f, 0.98f, 1.0f};
const glm::vec4 kDropShadow{0.0f, 0.0f, 0.0f, 0.22f};

// A drop shadow, the pill and a faint light edge.
void Pill(ImDrawList& list, const ImVec2& min, const ImVec2& max, const glm::vec4& fill, float unit) {
    // Half the height as corner radius makes both ends full half circles.
    const float rounding = (max.y - min.y) * 0.5f;
    const float drop = 2.0f * unit;
    // Shadow and edge are scaled by the fill's alpha, so a fainter pill fades as a whole: at 0.78
    // the shadow's 0.22 drops to about 0.17.
    list.AddRectFilled({min.x, min.y + drop}, {max.x, max.y + drop},
                       Rgba(kDropShadow * glm::vec4(1, 1, 1, fill.a)), rounding);
    list.AddRectFilled(min, max, Rgba(fill), rounding);
    list.AddRect(min, max, Rgba(kPillEdge * glm::vec4(1, 1, 1, fill.a)), rounding, 0, std::max(1.0f, unit));
}

// A null object counts as hidden, and so does one that is switched off through a parent.
bool Shown(const Engine::Scene::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

WorldOverlay::WorldOverlay(RichTextPainter& text) : text_(text) {}

bool WorldOverlay::Project(const glm::vec3& world, Placed& placed) const {
    glm::vec2 ndc;
    float w = 0.0f;
    if (!WindowProjection::ToNdc(viewProjection_, world, ndc, w)) return false;
    if (std::abs(ndc.x) > 1.3f || std::abs(ndc.y) > 1.3f) return false;
    placed.at = WindowProjection::NdcToWindow(ndc, windowSize_);
    placed.depth = w;
    // By the shorter side, so that a landscape window does not blow the signs up over the hotel.
    placed.unit = std::min(windowSize_.x, windowSize_.y) / kDesignWidth *
                  std::clamp(kDesignDepth / w, 0.7f, 1.6f);
    return true;
}

int WorldOverlay::Draw(ImDrawList& list, const SceneRenderer& scene, const glm::vec2& windowSize,
                       const std::vector<Rect>& keepOut, double seconds) {
    viewProjection_ = scene.WindowViewProjection();
    windowSize_ = windowSize;
    placed_.clear();
    taken_.assign(keepOut.begin(), keepOut.end());
    signRects_.clear();
    arrowRects_.clear();
    arrows_.clear();

    // What must stay clear: the player's figure, from its feet to the top of its head.
    bool havePlayer = false;
    glm::vec3 playerFeet{0.0f};
    glm::vec2 playerOnScreen{windowSize.x * 0.5f, windowSize.y * 0.6f};
    for (const SceneRenderer::KeptClear& figure : scene.KeepClear()) {
        Placed feet{Placed::Kind::Label, nullptr, {}, 1.0f, 0.0f};
        Placed head = feet;
        if (!Project(figure.feet, feet) || !Project(figure.feet + glm::vec3(0, figure.height, 0), head)) continue;
        const float half = std::abs(feet.at.y - head.at.y) * 0.3f + 4.0f;
        taken_.push_back({{feet.at.x - half, head.at.y - 4.0f}, {feet.at.x + half, feet.at.y + 4.0f}});
        if (!havePlayer) {
            havePlayer = true;
            playerFeet = figure.feet;
            playerOnScreen = feet.at;
        }
    }

    for (const WorldSign* sign : scene.Signs()) {
        const Text* info = sign->title;
        const Text* price = sign->price;
        const bool hasInfo = info && !info->GetText().empty() && Shown(&info->Owner());
        const bool hasPrice = price && !price->GetText().empty() && Shown(&price->Owner());
        if (!hasInfo && !hasPrice) continue;
        glm::vec3 at = hasInfo ? info->GetTransform().Position() : price->GetTransform().Position();
        if (hasInfo && hasPrice) at = (at + price->GetTransform().Position()) * 0.5f;
        Placed placed{Placed::Kind::Sign, sign, {}, 1.0f, 0.0f};
        if (!Project(at, placed)) continue;
        const bool far = havePlayer && glm::distance(glm::vec2(at.x, at.z), glm::vec2(playerFeet.x, playerFeet.z)) >
                                           kFarSign;
        placed.calm = sign->mood == WorldSign::Mood::Calm || sign->badge == WorldSign::Badge::Lock || far;
        if (placed.calm) placed.unit *= kCalmScale;
        placed.distance = glm::distance(placed.at, playerOnScreen);
        placed_.push_back(placed);
    }
    // Labels (the names over places) stay where they are too.
    for (const Text* label : scene.Labels()) {
        Placed placed{Placed::Kind::Label, label, {}, 1.0f, 0.0f};
        if (!Project(label->GetTransform().Position(), placed)) continue;
        placed_.push_back(placed);
        taken_.push_back(LabelRect(*label, placed));
    }

    // The arrow may cover a fill bar: the bar is over the very spot the arrow shows, and dodging
    // two stacked bars took it off to the side.
    for (const Engine::Render::GuideArrow* arrow : scene.Arrows()) PlaceArrow(*arrow);
    // Fill bars stay over their spots; the signs make way for them.
    for (const WorldFillBar* bar : scene.FillBars()) {
        if (!(bar->fraction > 0.0f)) continue;
        Placed placed{Placed::Kind::FillBar, bar, {}, 1.0f, 0.0f};
        if (!Project(bar->GetTransform().Position(), placed)) continue;
        const float u = placed.unit;
        taken_.push_back({{placed.at.x - 40.0f * u, placed.at.y - 10.0f * u},
                          {placed.at.x + 40.0f * u, placed.at.y + 10.0f * u}});
        placed_.push_back(placed);
    }
    // Cash waiting on the floor is what the player walks to: the signs keep off the stacks.
    for (const SceneRenderer::SeenBills& bills : scene.Bills()) {
        if (!bills.pile || bills.amount <= 0) continue;
        Placed pile{Placed::Kind::Label, nullptr, {}, 1.0f, 0.0f};
        if (!Project(bills.at, pile)) continue;
        const float u = pile.unit;
        taken_.push_back({{pile.at.x - 30.0f * u, pile.at.y - 42.0f * u}, {pile.at.x + 30.0f * u, pile.at.y + 12.0f * u}});
    }

    // Signs that can be acted on first, nearest to the player first; a sign with no free place
    // near its spot is left out for this frame.
    std::vector<Placed*>& signs = signOrder_;
    signs.clear();
    for (Placed& placed : placed_)
        if (placed.kind == Placed::Kind::Sign) signs.push_back(&placed);
    std::stable_sort(signs.begin(), signs.end(), [](const Placed* a, const Placed* b) {
        if (a->calm != b->calm) return !a->calm;
        return a->distance < b->distance;
    });
    for (Placed* placed : signs) {
        const SignSize size = Measure(*static_cast<const WorldSign*>(placed->what), placed->unit);
        if (!PlaceSign(*placed, size, taken_)) {
            placed->what = nullptr;
            continue;
        }
        const Rect rect{placed->centre - glm::vec2(size.width, size.height + 14.0f * placed->unit) * 0.5f,
                        placed->centre + glm::vec2(size.width, size.height + 14.0f * placed->unit) * 0.5f};
        taken_.push_back(rect);
        signRects_.push_back({placed->centre - glm::vec2(size.width, size.height) * 0.5f,
                              placed->centre + glm::vec2(size.width, size.height) * 0.5f});
    }
    std::erase_if(placed_, [](const Placed& p) { return p.what == nullptr; });

    std::stable_sort(placed_.begin(), placed_.end(),
                     [](const Placed& a, const Placed& b) { return a.depth > b.depth; });
    for (const Placed& placed : placed_) {
        switch (placed.kind) {
            case Placed::Kind::Sign:
                DrawSign(list, *static_cast<const WorldSign*>(placed.what), placed);
                break;
            case Placed::Kind::FillBar:
                DrawFillBar(list, *static_cast<const WorldFillBar*>(placed.what), placed);
                break;
            case Placed::Kind::Label:
                DrawLabel(list, *static_cast<const Text*>(placed.what), placed);
                break;
        }
    }
    for (const PlacedArrow& arrow : arrows_) DrawArrow(list, arrow, seconds);
    return static_cast<int>(placed_.size() + arrows_.size());
}

WorldOverlay::Rect WorldOverlay::ArrowBox(const glm::vec2& tip, const glm::vec2& down, float size) const {
    // Pointing down the arrow is 0.8 wide and 1 tall; turned, its box is the turned box's bounds.
    const glm::vec2 side{-down.y, down.x};
    const glm::vec2 corners[] = {tip + side * (0.4f * size), tip - side * (0.4f * size),
                                 tip - down * size + side * (0.4f * size), tip - down * size - side * (0.4f * size)};
    Rect box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

void WorldOverlay::PlaceArrow(const Engine::Render::GuideArrow& arrow) {
    const float shorter = std::min(windowSize_.x, windowSize_.y);
    const float size = shorter * 0.085f;
    const float margin = size * 0.7f;
    const glm::vec3 world = arrow.GetTransform().Position() + glm::vec3(0.0f, arrow.height, 0.0f);
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    glm::vec2 tip{0.0f};
    glm::vec2 down{0.0f, 1.0f};
    bool onScreen = false;
    if (clip.w > 0.01f) {
        tip = WindowProjection::NdcToWindow({clip.x / clip.w, clip.y / clip.w}, windowSize_);
        onScreen = tip.x >= 0.0f && tip.x <= windowSize_.x && tip.y >= 0.0f && tip.y <= windowSize_.y;
        // Near an edge the arrow stays whole.
        tip.x = std::clamp(tip.x, size * 0.5f, windowSize_.x - size * 0.5f);
        tip.y = std::clamp(tip.y, size * 1.1f, windowSize_.y - 2.0f);
    } else {
        // Behind the eye: the place lies the other way on the screen.
        tip = windowSize_ * 0.5f + glm::vec2(-clip.x, clip.y) * 1e4f;
    }
    if (!onScreen) {
        // At the edge, pointing from the middle of the picture toward the place.
        const glm::vec2 centre = windowSize_ * 0.5f;
        glm::vec2 toward = tip - centre;
        if (glm::length(toward) < 1e-3f) toward = {0.0f, 1.0f};
        down = glm::normalize(toward);
        const glm::vec2 half = centre - glm::vec2(margin);
        const float reach = std::min(std::abs(down.x) > 1e-4f ? half.x / std::abs(down.x) : 1e9f,
                                     std::abs(down.y) > 1e-4f ? half.y / std::abs(down.y) : 1e9f);
        tip = centre + down * reach;
    }
    const glm::vec2 place = tip;
    // Off what covers the place (the player, names) and off the buttons and the top bar:
    // up first, so that it still points down at its place, then a little to either side.
    const float step = size * 0.55f;
    const auto free = [&](const glm::vec2& at) {
        const Rect box = ArrowBox(at, down, size);
        if (box.min.x < 0.0f || box.max.x > windowSize_.x || box.min.y < 0.0f || box.max.y > windowSize_.y)
            return false;
        return std::none_of(taken_.begin(), taken_.end(), [&](const Rect& other) { return box.Overlaps(other); });
    };
    static constexpr float kSide[] = {0, -1, 1, -2, 2, -3, 3, -4, 4, -5, 5, -6, 6};
    bool placed = false;
    for (int up = 0; up < 6 && !placed; ++up) {
        for (float side : kSide) {
            const glm::vec2 at = tip + glm::vec2(side * step, -static_cast<float>(up) * step);
            if (free(at)) {
                tip = at;
                placed = true;
                break;
            }
        }
    }
    arrowRects_.push_back(ArrowBox(tip, down, size));
    // The signs keep off the whole bounce.
    Rect bounce = ArrowBox(tip, down, size);
    const Rect top = ArrowBox(tip - down * (kArrowLift * size), down, size);
    bounce.min = glm::min(bounce.min, top.min);
    bounce.max = glm::max(bounce.max, top.max);
    taken_.push_back(bounce);
    arrows_.push_back({tip, down, size, place});
}

std::vector<glm::vec2> WorldOverlay::ArrowPlaces() const {
    std::vector<glm::vec2> out;
    for (const PlacedArrow& arrow : arrows_) out.push_back(arrow.place);
    return out;
}

void WorldOverlay::DrawArrow(ImDrawList& list, const PlacedArrow& arrow, double seconds) const {
    const glm::vec2 down = arrow.down;
    const float size = arrow.size;
    // A quick drop and a slow rise, about one and a half bounces a second.
    const float phase = static_cast<float>(std::fmod(seconds * 1.5, 1.0));
    const float lift = std::abs(std::sin(phase * 3.14159265f)) * size * kArrowLift;
    const glm::vec2 at = arrow.tip - down * lift;
    const glm::vec2 side{-down.y, down.x};
    const auto point = [&](float across, float along) {
        const glm::vec2 p = at + side * (across * size) - down * (along * size);
        return ImVec2(p.x, p.y);
    };
    const auto shape = [&](float grow, ImU32 color) {
        const float g = grow;
        // The head, then the shaft with a rounded end.
        const ImVec2 head[] = {point(0.0f, -g * 1.4f), point(0.4f + g, 0.5f + g * 0.5f),
                               point(-0.4f - g, 0.5f + g * 0.5f)};
        list.AddConvexPolyFilled(head, 3, color);
        const ImVec2 shaft[] = {point(0.17f + g, 0.45f), point(0.17f + g, 1.0f + g), point(-0.17f - g, 1.0f + g),
                                point(-0.17f - g, 0.45f)};
        list.AddConvexPolyFilled(shaft, 4, color);
        list.AddCircleFilled(point(0.0f, 1.0f + g), (0.17f + g) * size, color, 16);
    };
    // A dark rim, the bright body and a light stripe.
    shape(0.07f, Rgba(glm::vec4(0.55f, 0.22f, 0.02f, 1.0f)));
    shape(0.0f, Rgba(glm::vec4(1.0f, 0.78f, 0.10f, 1.0f)));
    const ImVec2 stripe[] = {point(-0.08f, 0.5f), point(-0.08f, 0.95f), point(-0.02f, 0.95f), point(-0.02f, 0.5f)};
    list.AddConvexPolyFilled(stripe, 4, Rgba(glm::vec4(1.0f, 0.95f, 0.70f, 0.9f)));
}

WorldOverlay::SignSize WorldOverlay::Measure(const WorldSign& sign, float u) const {
    SignSize s;
    const Text* info = sign.title;
    const Text* price = sign.price;
    s.hasInfo = info && !info->GetText().empty() && Shown(&info->Owner());
    s.hasPrice = price && !price->GetText().empty() && Shown(&price->Owner());
    // Sign sizes are written for a 1080-wide phone.
    s.infoPixels = s.hasInfo ? info->FontSize() * 0.5f * 1.1f * u : 0.0f;
    s.pricePixels = s.hasPrice ? price->FontSize() * 0.5f * 1.15f * u : 0.0f;
    s.infoSize = s.hasInfo ? text_.Measure(info->Runs(), s.infoPixels, 1e6f) : glm::vec2(0.0f);
    s.priceSize = s.hasPrice ? text_.Measure(price->Runs(), s.pricePixels, 1e6f) : glm::vec2(0.0f);
    const bool badge = sign.badge != WorldSign::Badge::None;
    s.gap = s.hasInfo && s.hasPrice ? -2.0f * u : 0.0f;
    s.textHeight = s.infoSize.y + s.priceSize.y + s.gap;
    const float padX = 12.0f * u, padY = 5.0f * u;
    s.height = s.textHeight + padY * 2.0f;
    s.badgeSize = badge ? std::max(s.height * 0.86f, 26.0f * u) : 0.0f;
    const float textWidth = std::max(s.infoSize.x, s.priceSize.x);
    // The badge sits in the pill's left end; the texts are centred in the rest.
    s.textOffset = badge ? s.height * 0.5f + s.badgeSize * 0.5f + 6.0f * u : padX;
    s.width = s.textOffset + textWidth + padX;
    return s;
}

bool WorldOverlay::PlaceSign(Placed& placed, const SignSize& size, const std::vector<Rect>& taken) const {
    const glm::vec2 half{size.width * 0.5f, size.height * 0.5f};
    const float margin = 4.0f;
    // The pointer under the pill needs its room too.
    const float tip = 8.0f * placed.unit;
    const auto fits = [&](glm::vec2 centre, glm::vec2& out) {
        centre.x = std::clamp(centre.x, half.x + margin, std::max(half.x + margin, windowSize_.x - half.x - margin));
        centre.y = std::clamp(centre.y, half.y + margin,
                              std::max(half.y + margin, windowSize_.y - half.y - tip - margin));
        const Rect rect{centre - half, centre + half + glm::vec2(0.0f, tip)};
        if (rect.min.x < 0.0f || rect.max.x > windowSize_.x || rect.min.y < 0.0f || rect.max.y > windowSize_.y)
            return false;
        for (const Rect& other : taken)
            if (rect.Overlaps(other)) return false;
        out = centre;
        return true;
    };
    // Straight up first (the sign stands over its spot), then sideways, then down, a little
    // further each round.
    const float stepY = size.height + 4.0f * placed.unit;
    const float stepX = size.width * 0.55f;
    static constexpr glm::vec2 kTries[] = {{0, 0},  {0, -1}, {-1, 0}, {1, 0},  {0, 1},  {-1, -1},
                                           {1, -1}, {0, -2}, {-1, 1}, {1, 1},  {-2, 0}, {2, 0},
                                           {0, 2},  {-1, -2}, {1, -2}, {0, -3}, {-2, -1}, {2, -1}};
    for (const glm::vec2& t : kTries) {
        glm::vec2 out;
        if (fits(placed.at + glm::vec2(t.x * stepX, t.y * stepY), out)) {
            placed.centre = out;
            return true;
        }
    }
    return false;
}

void WorldOverlay::DrawSign(ImDrawList& list, const WorldSign& sign, const Placed& placed) {
    const float u = placed.unit;
    const SignSize s = Measure(sign, u);
    const Text* info = sign.title;
    const Text* price = sign.price;

    const bool locked = sign.badge == WorldSign::Badge::Lock;
    const bool purchase = sign.badge == WorldSign::Badge::Plus;
    const bool badge = sign.badge != WorldSign::Badge::None;
    // Calm signs step back: fainter pill, fainter text.
    const float fade = placed.calm ? kCalmAlpha : 1.0f;

    const glm::vec2 c = placed.centre;
    const ImVec2 min{c.x - s.width * 0.5f, c.y - s.height * 0.5f};
    const ImVec2 max{c.x + s.width * 0.5f, c.y + s.height * 0.5f};

    // A locked sign steps back a little.
    glm::vec4 fill = kPill;
    if (locked) fill.a = 0.78f;
    fill.a *= fade;
    // A small pointer under the pill toward the spot; a thin line when the pill had to move.
    const float tip = 7.0f * u;
    if (glm::distance(c, placed.at) > 2.0f) {
        const glm::vec2 from{c.x, max.y + tip};
        list.AddLine({from.x, from.y}, {placed.at.x, placed.at.y}, Rgba(glm::vec4(kPill.r, kPill.g, kPill.b, 0.6f * fade)),
                     std::max(1.0f, 2.0f * u));
        list.AddCircleFilled({placed.at.x, placed.at.y}, 3.0f * u, Rgba(glm::vec4(kPill.r, kPill.g, kPill.b, 0.7f * fade)), 12);
    }
    list.AddTriangleFilled({c.x - tip, max.y - 1.0f}, {c.x + tip, max.y - 1.0f}, {c.x, max.y + tip}, Rgba(fill));
    Pill(list, min, max, fill, u);

    if (badge) {
        glm::vec4 color = locked ? kLocked : purchase ? kPurchase : kUpdate;
        color.a *= fade;
        const ImVec2 centre{min.x + s.height * 0.5f, c.y};
        const float r = s.badgeSize * 0.5f;
        list.AddCircleFilled({centre.x, centre.y + 1.5f * u}, r, Rgba(kDropShadow * glm::vec4(1, 1, 1, fade)), 24);
        list.AddCircleFilled(centre, r, Rgba(color), 24);
        list.AddCircle(centre, r, Rgba(glm::vec4(1.0f, 1.0f, 1.0f, 0.85f * fade)), 24, std::max(1.0f, 1.6f * u));
        SpriteIcons::Draw(list,
                          locked     ? "LockIcon"
                          : purchase ? "PlusIcon"
                                     : "UpgradeIcon",
                          {centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, fade);
    }
    const float textLeft = min.x + s.textOffset;
    const float textWidth = std::max(s.infoSize.x, s.priceSize.x);
    float y = c.y - s.textHeight * 0.5f;
    if (s.hasInfo) {
        // The sign's first line in a warm light tint, the price in full white below it.
        text_.Paint(list, info->Runs(), Text::Alignment::Center, {textLeft, y}, {textWidth, s.infoSize.y},
                    s.infoPixels, glm::vec4(1.0f, 0.93f, 0.72f, fade));
        y += s.infoSize.y + s.gap;
    }
    if (s.hasPrice) {
        text_.Paint(list, price->Runs(), Text::Alignment::Center, {textLeft, y}, {textWidth, s.priceSize.y},
                    s.pricePixels, glm::vec4(1.0f, 1.0f, 1.0f, fade));
    }
}

void WorldOverlay::DrawFillBar(ImDrawList& list, const WorldFillBar& bar, const Placed& placed) {
    const float u = placed.unit;
    const float fraction = std::clamp(bar.fraction, 0.0f, 1.0f);
    const float width = 74.0f * u, height = 16.0f * u, inset = 3.0f * u;
    const ImVec2 min{placed.at.x - width * 0.5f, placed.at.y - height * 0.5f};
    const ImVec2 max{placed.at.x + width * 0.5f, placed.at.y + height * 0.5f};
    Pill(list, min, max, kPill, u);
    const float innerHeight = height - inset * 2.0f;
    const float innerWidth = width - inset * 2.0f;
    // Never thinner than round: a sliver would draw as a dot anyway.
    const float filled = std::max(innerHeight, innerWidth * fraction);
    if (fraction <= 0.0f) return;
    // Green while plenty is left, warming to orange at the end.
    const glm::vec4 color =
        glm::mix(glm::vec4(1.0f, 0.62f, 0.18f, 1.0f), glm::vec4(0.40f, 0.86f, 0.32f, 1.0f),
                 std::clamp(fraction * 1.6f, 0.0f, 1.0f));
    const ImVec2 a{min.x + inset, min.y + inset};
    const ImVec2 b{a.x + filled, max.y - inset};
    list.AddRectFilled(a, b, Rgba(color), innerHeight * 0.5f);
    // A light strip along the top for a glossy look.
    list.AddRectFilled(
        {a.x + innerHeight * 0.3f, a.y + innerHeight * 0.12f},
        {std::max(a.x + innerHeight * 0.3f, b.x - innerHeight * 0.3f), a.y + innerHeight * 0.4f},
        Rgba(glm::vec4(1.0f, 1.0f, 1.0f, 0.35f)), innerHeight * 0.2f);
}

WorldOverlay::Rect WorldOverlay::LabelRect(const Text& text, const Placed& placed) const {
    const float u = placed.unit;
    const glm::vec2 size = text_.Measure(text.Runs(), text.FontSize() * 0.5f * 1.15f * u, 1e6f);
    const glm::vec2 pad{10.0f * u, 4.0f * u};
    return {placed.at - size * 0.5f - pad, placed.at + size * 0.5f + pad};
}

// The pill is sized from the text outward: at unit 1, text of 60 by 20 gets a pill of 80 by 28
// centred on the anchor.
void WorldOverlay::DrawLabel(ImDrawList& list, const Text& text, const Placed& placed) {
    const float u = placed.unit;
    const float pixels = text.FontSize() * 0.5f * 1.15f * u;
    const auto runs = text.Runs();
    const glm::vec2 size = text_.Measure(runs, pixels, 1e6f);
    const float padX = 10.0f * u, padY = 4.0f * u;
    const ImVec2 min{placed.at.x - size.x * 0.5f - padX, placed.at.y - size.y * 0.5f - padY};
    const ImVec2 max{placed.at.x + size.x * 0.5f + padX, placed.at.y + size.y * 0.5f + padY};
    // Lower alpha than a sign's pill, which also softens the shadow and edge.
    Pill(list, min, max, glm::vec4(kPill.r, kPill.g, kPill.b, 0.7f), u);
    text_.Paint(list, runs, Text::Alignment::Center, {min.x + padX, min.y + padY}, size, pixels,
                glm::vec4(1.0f));
}

}  // namespace Desktop
