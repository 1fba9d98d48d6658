#include "desktop/WorldOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "desktop/RichTextPainter.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SpriteIcons.h"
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
    const float rounding = (max.y - min.y) * 0.5f;
    const float drop = 2.0f * unit;
    list.AddRectFilled({min.x, min.y + drop}, {max.x, max.y + drop},
                       Rgba(kDropShadow * glm::vec4(1, 1, 1, fill.a)), rounding);
    list.AddRectFilled(min, max, Rgba(fill), rounding);
    list.AddRect(min, max, Rgba(kPillEdge * glm::vec4(1, 1, 1, fill.a)), rounding, 0, std::max(1.0f, unit));
}

bool Shown(const Engine::Scene::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

WorldOverlay::WorldOverlay(RichTextPainter& text) : text_(text) {}

bool WorldOverlay::Project(const glm::vec3& world, Placed& placed) const {
    const glm::vec4 clip = viewProjection_ * glm::vec4(world, 1.0f);
    if (clip.w <= 0.01f) return false;
    const glm::vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    if (std::abs(ndc.x) > 1.3f || std::abs(ndc.y) > 1.3f) return false;
    placed.at = {(ndc.x * 0.5f + 0.5f) * windowSize_.x, (0.5f - ndc.y * 0.5f) * windowSize_.y};
    placed.depth = clip.w;
    placed.unit = windowSize_.x / kDesignWidth * std::clamp(kDesignDepth / clip.w, 0.7f, 1.6f);
    return true;
}

int WorldOverlay::Draw(ImDrawList& list, const SceneRenderer& scene, const glm::vec2& windowSize) {
    viewProjection_ = scene.WindowViewProjection();
    windowSize_ = windowSize;
    placed_.clear();
    for (const WorldSign* sign : scene.Signs()) {
        const Text* info = sign->title;
        const Text* price = sign->price;
        const bool hasInfo = info && !info->GetText().empty() && Shown(&info->Owner());
        const bool hasPrice = price && !price->GetText().empty() && Shown(&price->Owner());
        if (!hasInfo && !hasPrice) continue;
        glm::vec3 at = hasInfo ? info->GetTransform().Position() : price->GetTransform().Position();
        if (hasInfo && hasPrice) at = (at + price->GetTransform().Position()) * 0.5f;
        Placed placed{Placed::Kind::Sign, sign, {}, 1.0f, 0.0f};
        if (Project(at, placed)) placed_.push_back(placed);
    }
    for (const WorldFillBar* bar : scene.FillBars()) {
        if (!(bar->fraction > 0.0f)) continue;
        Placed placed{Placed::Kind::FillBar, bar, {}, 1.0f, 0.0f};
        if (Project(bar->GetTransform().Position(), placed)) placed_.push_back(placed);
    }
    for (const Text* label : scene.Labels()) {
        Placed placed{Placed::Kind::Label, label, {}, 1.0f, 0.0f};
        if (Project(label->GetTransform().Position(), placed)) placed_.push_back(placed);
    }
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
    return static_cast<int>(placed_.size());
}

void WorldOverlay::DrawSign(ImDrawList& list, const WorldSign& sign, const Placed& placed) {
    const float u = placed.unit;
    const Text* info = sign.title;
    const Text* price = sign.price;
    const bool hasInfo = info && !info->GetText().empty() && Shown(&info->Owner());
    const bool hasPrice = price && !price->GetText().empty() && Shown(&price->Owner());
    // Sign sizes are written for a 1080-wide phone.
    const float infoPixels = hasInfo ? info->FontSize() * 0.5f * 1.1f * u : 0.0f;
    const float pricePixels = hasPrice ? price->FontSize() * 0.5f * 1.15f * u : 0.0f;
    const glm::vec2 infoSize = hasInfo ? text_.Measure(info->Runs(), infoPixels, 1e6f) : glm::vec2(0.0f);
    const glm::vec2 priceSize = hasPrice ? text_.Measure(price->Runs(), pricePixels, 1e6f) : glm::vec2(0.0f);

    const bool locked = sign.badge == WorldSign::Badge::Lock;
    const bool purchase = sign.badge == WorldSign::Badge::Plus;
    const bool update = sign.badge == WorldSign::Badge::Upgrade;
    const bool badge = locked || purchase || update;

    const float gap = hasInfo && hasPrice ? -2.0f * u : 0.0f;
    const float textHeight = infoSize.y + priceSize.y + gap;
    const float padX = 12.0f * u, padY = 5.0f * u;
    const float height = textHeight + padY * 2.0f;
    const float badgeSize = badge ? std::max(height * 0.86f, 26.0f * u) : 0.0f;
    const float textWidth = std::max(infoSize.x, priceSize.x);
    // The badge sits in the pill's left end; the texts are centred in the rest.
    const float textOffset = badge ? height * 0.5f + badgeSize * 0.5f + 6.0f * u : padX;
    const float width = textOffset + textWidth + padX;
    const ImVec2 min{placed.at.x - width * 0.5f, placed.at.y - height * 0.5f};
    const ImVec2 max{placed.at.x + width * 0.5f, placed.at.y + height * 0.5f};

    // A locked sign steps back a little.
    glm::vec4 fill = kPill;
    if (locked) fill.a = 0.78f;
    // A small pointer under the pill toward the spot.
    const float tip = 7.0f * u;
    list.AddTriangleFilled({placed.at.x - tip, max.y - 1.0f}, {placed.at.x + tip, max.y - 1.0f},
                           {placed.at.x, max.y + tip}, Rgba(fill));
    Pill(list, min, max, fill, u);

    float textLeft = min.x;
    if (badge) {
        const glm::vec4 color = locked ? kLocked : purchase ? kPurchase : kUpdate;
        const ImVec2 centre{min.x + height * 0.5f, placed.at.y};
        const float r = badgeSize * 0.5f;
        list.AddCircleFilled({centre.x, centre.y + 1.5f * u}, r, Rgba(kDropShadow), 24);
        list.AddCircleFilled(centre, r, Rgba(color), 24);
        list.AddCircle(centre, r, Rgba(glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)), 24, std::max(1.0f, 1.6f * u));
        SpriteIcons::Draw(list,
                          locked     ? "LockIcon"
                          : purchase ? "PlusIcon"
                                     : "UpgradeIcon",
                          {centre.x - r, centre.y - r}, {centre.x + r, centre.y + r}, 1.0f);
    }
    textLeft = min.x + textOffset;
    const float textRight = textLeft + textWidth;
    float y = placed.at.y - textHeight * 0.5f;
    if (hasInfo) {
        // The sign's first line in a warm light tint, the price in full white below it.
        text_.Paint(list, info->Runs(), Text::Alignment::Center, {textLeft, y},
                    {textRight - textLeft, infoSize.y}, infoPixels, glm::vec4(1.0f, 0.93f, 0.72f, 1.0f));
        y += infoSize.y + gap;
    }
    if (hasPrice) {
        text_.Paint(list, price->Runs(), Text::Alignment::Center, {textLeft, y},
                    {textRight - textLeft, priceSize.y}, pricePixels, glm::vec4(1.0f));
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

void WorldOverlay::DrawLabel(ImDrawList& list, const Text& text, const Placed& placed) {
    const float u = placed.unit;
    const float pixels = text.FontSize() * 0.5f * 1.15f * u;
    const auto runs = text.Runs();
    const glm::vec2 size = text_.Measure(runs, pixels, 1e6f);
    const float padX = 10.0f * u, padY = 4.0f * u;
    const ImVec2 min{placed.at.x - size.x * 0.5f - padX, placed.at.y - size.y * 0.5f - padY};
    const ImVec2 max{placed.at.x + size.x * 0.5f + padX, placed.at.y + size.y * 0.5f + padY};
    Pill(list, min, max, glm::vec4(kPill.r, kPill.g, kPill.b, 0.7f), u);
    text_.Paint(list, runs, Text::Alignment::Center, {min.x + padX, min.y + padY}, size, pixels,
                glm::vec4(1.0f));
}

}  // namespace Desktop
