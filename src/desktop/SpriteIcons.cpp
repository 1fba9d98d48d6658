/*
 * Draws named icons as vector shapes into an ImGui draw list. Draw reduces the given rectangle to
 * a centre and the side of the largest square that fits, then picks a helper by name; the helpers
 * size everything as a fraction of that side, so an icon looks alike at any scale. Names this code
 * has no shape for go to PictureIcons, and what that does not know either becomes a plain square.
 * IsKnown lets callers ask beforehand whether a name has a picture.
 */
#include "desktop/SpriteIcons.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "desktop/PictureIcons.h"

namespace Desktop {

namespace {

// The clamp keeps the product within one byte, since a value past 255 would spill out of the alpha
// bits. The fraction is cut off: 0.5 gives 127.
ImU32 Rgba(int r, int g, int b, float alpha) {
    return IM_COL32(r, g, b, static_cast<int>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}

// In this and the other helpers c is the icon's centre and s the side of its square. With s = 100
// the note is 96 wide and 60 high. Line widths have a floor of one pixel so that outlines survive
// in small icons.
void Banknote(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const ImVec2 half{s * 0.48f, s * 0.30f};
    const ImVec2 min{c.x - half.x, c.y - half.y}, max{c.x + half.x, c.y + half.y};
    list.AddRectFilled(min, max, Rgba(76, 175, 80, alpha), s * 0.08f);
    list.AddRect(min, max, Rgba(46, 125, 50, alpha), s * 0.08f, 0, std::max(1.0f, s * 0.06f));
    const ImVec2 inset{s * 0.09f, s * 0.09f};
    list.AddRect({min.x + inset.x, min.y + inset.y}, {max.x - inset.x, max.y - inset.y},
                 Rgba(165, 214, 167, alpha), s * 0.04f, 0, std::max(1.0f, s * 0.03f));
    list.AddCircleFilled(c, s * 0.13f, Rgba(200, 230, 201, alpha), 16);
    list.AddCircle(c, s * 0.13f, Rgba(46, 125, 50, alpha), 16, std::max(1.0f, s * 0.04f));
}

void PlayBadge(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const ImVec2 min{c.x - s * 0.45f, c.y - s * 0.36f}, max{c.x + s * 0.45f, c.y + s * 0.36f};
    list.AddRectFilled(min, max, Rgba(239, 108, 0, alpha), s * 0.16f);
    list.AddRect(min, max, Rgba(191, 54, 12, alpha), s * 0.16f, 0, std::max(1.0f, s * 0.05f));
    const float t = s * 0.18f;
    // The tip reaches further right (1.1 t) than the base reaches left (0.8 t), which moves the
    // triangle's extent slightly right of the centre.
    list.AddTriangleFilled({c.x - t * 0.8f, c.y - t}, {c.x - t * 0.8f, c.y + t}, {c.x + t * 1.1f, c.y},
                           Rgba(255, 255, 255, alpha));
}

void ClockFace(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const float r = s * 0.44f;
    list.AddCircleFilled(c, r, Rgba(255, 248, 225, alpha), 24);
    list.AddCircle(c, r, Rgba(93, 64, 55, alpha), 24, std::max(1.0f, s * 0.08f));
    const float w = std::max(1.0f, s * 0.07f);
    // Y grows downwards here, so the minus sign points the long hand up. The short one goes right
    // and a little down.
    list.AddLine(c, {c.x, c.y - r * 0.65f}, Rgba(93, 64, 55, alpha), w);
    list.AddLine(c, {c.x + r * 0.45f, c.y + r * 0.15f}, Rgba(93, 64, 55, alpha), w);
    // Drawn last so that the hub covers the joint of the two hands.
    list.AddCircleFilled(c, w, Rgba(93, 64, 55, alpha), 8);
}

// The sign badges' glyphs: white on whatever badge is under them.
void Padlock(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const ImU32 white = Rgba(255, 255, 255, alpha);
    const float w = std::max(1.5f, s * 0.11f);
    // With Y downwards the angles from pi to 2 pi trace the upper half of the circle: the shackle,
    // open at the bottom.
    list.PathArcTo({c.x, c.y - s * 0.06f}, s * 0.17f, 3.14159f, 2.0f * 3.14159f, 12);
    list.PathStroke(white, 0, w);
    // The legs carry on from the arc's two ends and run 0.04 s into the body, which leaves no gap
    // between them.
    list.AddLine({c.x - s * 0.17f, c.y - s * 0.06f}, {c.x - s * 0.17f, c.y + s * 0.02f}, white, w);
    list.AddLine({c.x + s * 0.17f, c.y - s * 0.06f}, {c.x + s * 0.17f, c.y + s * 0.02f}, white, w);
    list.AddRectFilled({c.x - s * 0.27f, c.y - s * 0.02f}, {c.x + s * 0.27f, c.y + s * 0.32f}, white,
                       s * 0.06f);
    // The keyhole is a grey dot painted over the body, not a real hole, so the badge's colour does
    // not show through it.
    list.AddCircleFilled({c.x, c.y + s * 0.13f}, s * 0.055f, Rgba(90, 96, 110, alpha), 8);
}

void Plus(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const ImU32 white = Rgba(255, 255, 255, alpha);
    // Half the length and half the thickness of a bar. Using b as the corner radius too makes the
    // ends fully round.
    const float a = s * 0.30f, b = s * 0.085f;
    list.AddRectFilled({c.x - a, c.y - b}, {c.x + a, c.y + b}, white, b);
    list.AddRectFilled({c.x - b, c.y - a}, {c.x + b, c.y + a}, white, b);
}

void UpArrow(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const ImU32 white = Rgba(255, 255, 255, alpha);
    list.AddTriangleFilled({c.x, c.y - s * 0.34f}, {c.x + s * 0.30f, c.y + s * 0.0f},
                           {c.x - s * 0.30f, c.y + s * 0.0f}, white);
    // The shaft starts 0.02 s above the base of the head, so no seam shows between the two.
    list.AddRectFilled({c.x - s * 0.12f, c.y - s * 0.02f}, {c.x + s * 0.12f, c.y + s * 0.32f}, white,
                       s * 0.03f);
}

// A gold coin with a white star: the hotel's progress.
void StarCoin(ImDrawList& list, ImVec2 c, float s, float alpha) {
    const float r = s * 0.47f;
    // The shadow goes first, a little lower and at half the opacity; the coin then covers all but
    // its lower rim.
    list.AddCircleFilled({c.x, c.y + s * 0.03f}, r, Rgba(150, 90, 10, alpha * 0.5f), 24);
    list.AddCircleFilled(c, r, Rgba(255, 193, 37, alpha), 24);
    list.AddCircle(c, r * 0.97f, Rgba(214, 130, 16, alpha), 24, std::max(1.0f, s * 0.06f));
    list.AddCircleFilled({c.x - r * 0.25f, c.y - r * 0.3f}, r * 0.35f, Rgba(255, 226, 130, alpha * 0.6f), 16);
    // Five points, filled as five triangles round a pentagon.
    ImVec2 outer[5], inner[5];
    for (int i = 0; i < 5; ++i) {
        // The first tip is at -90 degrees, straight up, and the others follow 72 degrees apart.
        // The inner corners lie 36 degrees after their tips: for i = 0 the tip is at -90 and the
        // inner corner at -54.
        const float a = -1.5707963f + static_cast<float>(i) * 1.2566371f;
        const float b = a + 0.6283185f;
        outer[i] = {c.x + std::cos(a) * r * 0.62f, c.y + std::sin(a) * r * 0.62f};
        inner[i] = {c.x + std::cos(b) * r * 0.26f, c.y + std::sin(b) * r * 0.26f};
    }
    const ImU32 white = Rgba(255, 255, 255, alpha);
    list.AddConvexPolyFilled(inner, 5, white);
    // A tip stands between its own inner corner and the one before it. Adding 4 instead of
    // subtracting 1 keeps the index positive: tip 0 uses corners 0 and 4. A star is not convex, so
    // it cannot be filled in one go.
    for (int i = 0; i < 5; ++i) list.AddTriangleFilled(outer[i], inner[i], inner[(i + 4) % 5], white);
}

// A small picture of a room in one interior style: its wallpaper, a carpet, a bed with a pillow,
// a bedside table with a lamp and a framed picture.
void RoomStyle(ImDrawList& list, ImVec2 c, float s, float alpha, bool cool) {
    // Only the wallpaper, its stripes, the blanket and the framed picture change with the style;
    // carpet and wood are the same in both.
    const ImU32 paper = cool ? Rgba(179, 214, 235, alpha) : Rgba(242, 209, 178, alpha);
    const ImU32 carpet = Rgba(199, 92, 82, alpha);
    const ImU32 blanket = cool ? Rgba(71, 128, 209, alpha) : Rgba(219, 82, 77, alpha);
    const ImU32 wood = Rgba(150, 100, 62, alpha);
    const float h = s * 0.46f;
    const ImVec2 min{c.x - h, c.y - h}, max{c.x + h, c.y + h};
    const float round = s * 0.1f;
    // The wall over the top two thirds, the carpet below.
    list.AddRectFilled(min, max, carpet, round);
    // Only the top corners are rounded, so the wall meets the carpet in a straight line. It covers
    // 0.58 s of the 0.92 s height.
    list.AddRectFilled(min, {max.x, c.y + s * 0.12f}, paper, round, ImDrawFlags_RoundCornersTop);
    list.AddLine({min.x, c.y + s * 0.12f}, {max.x, c.y + s * 0.12f}, Rgba(120, 80, 60, alpha * 0.6f),
                 std::max(1.0f, s * 0.02f));
    // Wallpaper stripes.
    for (int i = 1; i < 6; ++i) {
        // Five stripes cut the wall into six equal parts. They come before the furniture, which
        // has to cover them.
        const float x = min.x + (max.x - min.x) * static_cast<float>(i) / 6.0f;
        list.AddLine({x, min.y + round * 0.5f}, {x, c.y + s * 0.12f},
                     cool ? Rgba(150, 190, 220, alpha) : Rgba(228, 188, 150, alpha), std::max(1.0f, s * 0.015f));
    }
    // The picture.
    const ImVec2 frameMin{c.x - s * 0.30f, c.y - s * 0.34f}, frameMax{c.x - s * 0.06f, c.y - s * 0.16f};
    list.AddRectFilled(frameMin, frameMax, wood, s * 0.02f);
    list.AddRectFilled({frameMin.x + s * 0.025f, frameMin.y + s * 0.025f}, {frameMax.x - s * 0.025f, frameMax.y - s * 0.025f},
                       cool ? Rgba(120, 190, 140, alpha) : Rgba(250, 200, 90, alpha));
    // The bed: headboard, blanket and pillow.
    list.AddRectFilled({c.x - s * 0.34f, c.y - s * 0.02f}, {c.x + s * 0.16f, c.y + s * 0.10f}, wood, s * 0.03f);
    list.AddRectFilled({c.x - s * 0.36f, c.y + s * 0.06f}, {c.x + s * 0.18f, c.y + s * 0.34f}, blanket, s * 0.05f);
    list.AddRectFilled({c.x - s * 0.30f, c.y + s * 0.04f}, {c.x - s * 0.06f, c.y + s * 0.14f}, Rgba(255, 255, 255, alpha),
                       s * 0.04f);
    // The bedside table and its lamp.
    list.AddRectFilled({c.x + s * 0.22f, c.y + s * 0.02f}, {c.x + s * 0.38f, c.y + s * 0.18f}, wood, s * 0.02f);
    list.AddTriangleFilled({c.x + s * 0.30f, c.y - s * 0.14f}, {c.x + s * 0.37f, c.y - s * 0.02f},
                           {c.x + s * 0.23f, c.y - s * 0.02f}, Rgba(255, 236, 160, alpha));
    // The outline comes last, over the ends of whatever touches the edge.
    list.AddRect(min, max, Rgba(90, 60, 50, alpha * 0.7f), round, 0, std::max(1.0f, s * 0.03f));
}

}  // namespace

// Keep this list in step with Draw. WidgetRenderer asks here first, and a name that only Draw
// knows would be painted there as a plain filled box.
bool SpriteIcons::IsKnown(std::string_view name) {
    return name == "CashIcon" || name == "AdsIcon" || name == "ClockIcon" || name == "LockIcon" ||
           name == "PlusIcon" || name == "UpgradeIcon" || name == "StarCircle" || name.starts_with("RoomStyle") ||
           PictureIcons::IsKnown(name);
}

void SpriteIcons::Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                       float alpha) {
    // A rectangle of 200 by 80 gives an 80 pixel square in its middle. An empty or reversed one
    // gives zero or less and draws nothing.
    const float s = std::min(max.x - min.x, max.y - min.y);
    if (s <= 0.0f) return;
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    if (name == "CashIcon") {
        Banknote(list, c, s, alpha);
    } else if (name == "AdsIcon") {
        PlayBadge(list, c, s, alpha);
    } else if (name == "ClockIcon") {
        ClockFace(list, c, s, alpha);
    } else if (name == "LockIcon") {
        Padlock(list, c, s, alpha);
    } else if (name == "PlusIcon") {
        Plus(list, c, s, alpha);
    } else if (name == "UpgradeIcon") {
        UpArrow(list, c, s, alpha);
    } else if (name == "StarCircle") {
        StarCoin(list, c, s, alpha);
    } else if (name.starts_with("RoomStyle")) {
        // A look the picture does not know is drawn in the warm style.
        RoomStyle(list, c, s, alpha, name == "RoomStyleCool");
    } else if (PictureIcons::IsKnown(name)) {
        // These pictures get the whole rectangle, not the centre and side worked out above.
        PictureIcons::Draw(list, name, min, max, alpha);
    } else {
        // Reached only when the caller did not check the name with IsKnown.
        const float h = s * 0.42f;
        list.AddRectFilled({c.x - h, c.y - h}, {c.x + h, c.y + h}, Rgba(176, 168, 160, alpha), s * 0.15f);
    }
}

}  // namespace Desktop
