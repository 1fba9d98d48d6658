#include "desktop/PictureIcons.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Desktop {

namespace {

constexpr float kPi = 3.14159265f;

struct Rgb {
    int r, g, b;
};

// Draws in the icon's own units: x and y from -0.5 to 0.5 across the square, y pointing down.
class Pen {
public:
    Pen(ImDrawList& list, ImVec2 centre, float side, float alpha)
        : list_(list), c_(centre), s_(side), alpha_(std::clamp(alpha, 0.0f, 1.0f)) {}

    ImU32 Col(Rgb c) const { return IM_COL32(c.r, c.g, c.b, static_cast<int>(alpha_ * 255.0f)); }
    ImVec2 P(float x, float y) const { return {c_.x + x * s_, c_.y + y * s_}; }
    float Len(float v) const { return v * s_; }

    void Rect(float x0, float y0, float x1, float y1, Rgb c, float rounding = 0.0f) const {
        list_.AddRectFilled(P(x0, y0), P(x1, y1), Col(c), Len(rounding));
    }
    void Circle(float x, float y, float r, Rgb c) const { list_.AddCircleFilled(P(x, y), Len(r), Col(c), 24); }
    void Tri(float x0, float y0, float x1, float y1, float x2, float y2, Rgb c) const {
        list_.AddTriangleFilled(P(x0, y0), P(x1, y1), P(x2, y2), Col(c));
    }
    void Line(float x0, float y0, float x1, float y1, Rgb c, float width) const {
        list_.AddLine(P(x0, y0), P(x1, y1), Col(c), std::max(1.0f, Len(width)));
    }
    // An arc of a circle from angle a0 to a1 (radians, clockwise on screen from +x).
    void Arc(float x, float y, float r, float a0, float a1, Rgb c, float width) const {
        list_.PathArcTo(P(x, y), Len(r), a0, a1, 20);
        list_.PathStroke(Col(c), 0, std::max(1.0f, Len(width)));
    }
    // The shoulders: the upper half of a wide circle, cut at the bottom of the square.
    void Shoulders(float top, Rgb c) const {
        list_.PushClipRect(P(-0.5f, -0.5f), P(0.5f, 0.5f), true);
        Circle(0.0f, top + 0.36f, 0.36f, c);
        list_.PopClipRect();
    }

private:
    ImDrawList& list_;
    ImVec2 c_;
    float s_;
    float alpha_;
};

void Windows(const Pen& pen, float x0, float y0, int cols, int rows, float w, float h, float gap, Rgb c) {
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const float x = x0 + static_cast<float>(col) * (w + gap), y = y0 + static_cast<float>(row) * (h + gap);
            pen.Rect(x, y, x + w, y + h, c, 0.01f);
        }
}

// A small inn by the sea: sand walls, a red roof, the sea along the bottom.
void SeasideInn(const Pen& pen) {
    pen.Rect(-0.5f, -0.5f, 0.5f, 0.5f, {135, 200, 235}, 0.12f);
    pen.Circle(0.3f, -0.3f, 0.08f, {255, 224, 120});
    pen.Rect(-0.5f, 0.3f, 0.5f, 0.5f, {52, 132, 196}, 0.12f);
    pen.Rect(-0.5f, 0.3f, 0.5f, 0.4f, {52, 132, 196});
    pen.Rect(-0.3f, -0.06f, 0.3f, 0.34f, {250, 232, 200});
    pen.Tri(-0.38f, -0.05f, 0.38f, -0.05f, 0.0f, -0.32f, {200, 72, 60});
    Windows(pen, -0.22f, 0.02f, 2, 1, 0.12f, 0.1f, 0.32f, {170, 220, 245});
    pen.Rect(-0.07f, 0.15f, 0.07f, 0.34f, {140, 82, 50}, 0.02f);
    pen.Rect(-0.12f, 0.11f, 0.12f, 0.15f, {60, 150, 200});
}

// A tall lodge of slate among the city: rows of lit windows, a green awning over the door.
void CityLodge(const Pen& pen) {
    pen.Rect(-0.5f, -0.5f, 0.5f, 0.5f, {104, 120, 156}, 0.12f);
    pen.Rect(-0.44f, 0.0f, -0.26f, 0.42f, {78, 90, 118});
    pen.Rect(0.26f, -0.12f, 0.44f, 0.42f, {78, 90, 118});
    pen.Rect(-0.24f, -0.4f, 0.24f, 0.42f, {84, 94, 108});
    pen.Rect(-0.26f, -0.43f, 0.26f, -0.38f, {60, 66, 78});
    Windows(pen, -0.18f, -0.32f, 3, 5, 0.08f, 0.07f, 0.05f, {250, 220, 120});
    pen.Rect(-0.07f, 0.28f, 0.07f, 0.42f, {50, 40, 36});
    pen.Rect(-0.14f, 0.24f, 0.14f, 0.29f, {60, 140, 90}, 0.02f);
}

// A palace of cream stone: columns, a pediment, a golden dome and a red carpet at the door.
void GrandPalace(const Pen& pen) {
    pen.Rect(-0.5f, -0.5f, 0.5f, 0.5f, {246, 214, 150}, 0.12f);
    pen.Circle(0.0f, -0.14f, 0.15f, {236, 176, 48});
    pen.Rect(-0.02f, -0.38f, 0.02f, -0.28f, {236, 176, 48});
    pen.Rect(-0.16f, -0.15f, 0.16f, -0.08f, {250, 244, 232});
    pen.Rect(-0.42f, -0.02f, 0.42f, 0.38f, {250, 244, 232});
    pen.Tri(-0.22f, -0.02f, 0.22f, -0.02f, 0.0f, -0.12f, {236, 226, 206});
    for (int i = 0; i < 6; ++i) {
        const float x = -0.36f + static_cast<float>(i) * 0.144f;
        pen.Rect(x - 0.025f, 0.04f, x + 0.025f, 0.32f, {214, 204, 186});
    }
    pen.Rect(-0.44f, 0.32f, 0.44f, 0.38f, {214, 204, 186});
    pen.Rect(-0.07f, 0.14f, 0.07f, 0.32f, {150, 40, 52}, 0.03f);
    pen.Tri(-0.07f, 0.38f, 0.07f, 0.38f, 0.0f, 0.48f, {180, 40, 52});
    pen.Rect(-0.07f, 0.38f, 0.07f, 0.46f, {180, 40, 52});
}

void Face(const Pen& pen, float y, float r, Rgb skin) {
    pen.Circle(0.0f, y, r, skin);
    pen.Circle(-0.3f * r, y + 0.05f * r, 0.09f * r, {50, 36, 30});
    pen.Circle(0.3f * r, y + 0.05f * r, 0.09f * r, {50, 36, 30});
}

// Each character as the gallery's preview dresses it (the colours of its body file).
void Portrait(const Pen& pen, int index) {
    pen.Rect(-0.5f, -0.5f, 0.5f, 0.5f, {226, 220, 248}, 0.12f);
    switch (index) {
        case 0:  // red uniform and cap with a yellow band
            pen.Shoulders(0.2f, {209, 31, 41});
            pen.Circle(0.0f, 0.23f, 0.025f, {250, 209, 76});
            pen.Circle(0.0f, 0.33f, 0.025f, {250, 209, 76});
            Face(pen, -0.04f, 0.2f, {242, 199, 158});
            pen.Rect(-0.2f, -0.3f, 0.2f, -0.14f, {209, 31, 41}, 0.06f);
            pen.Rect(-0.21f, -0.16f, 0.21f, -0.11f, {250, 209, 76});
            break;
        case 1:  // auburn hair with a bun, teal dress with a white belt
            pen.Shoulders(0.2f, {26, 158, 153});
            pen.Circle(0.0f, -0.38f, 0.09f, {140, 56, 31});
            pen.Circle(0.0f, -0.1f, 0.23f, {140, 56, 31});
            pen.Rect(-0.23f, -0.1f, 0.23f, 0.22f, {140, 56, 31}, 0.08f);
            Face(pen, -0.02f, 0.18f, {250, 212, 178});
            break;
        case 2:  // green hood behind short black hair
            pen.Shoulders(0.2f, {56, 153, 71});
            pen.Circle(0.0f, -0.02f, 0.26f, {46, 128, 59});
            pen.Circle(0.0f, -0.07f, 0.19f, {20, 18, 18});
            Face(pen, 0.0f, 0.17f, {140, 92, 61});
            break;
        case 3:  // blonde ponytail with a pink bow, purple top
            pen.Shoulders(0.2f, {133, 66, 189});
            pen.Rect(0.14f, -0.12f, 0.28f, 0.2f, {250, 214, 97}, 0.07f);
            pen.Circle(0.0f, -0.08f, 0.22f, {250, 214, 97});
            Face(pen, -0.01f, 0.18f, {252, 219, 189});
            pen.Rect(0.12f, -0.26f, 0.26f, -0.16f, {230, 51, 128}, 0.03f);
            break;
        default:  // grey hair and beard, navy coat, orange scarf
            pen.Shoulders(0.2f, {41, 51, 102});
            pen.Rect(-0.2f, 0.18f, 0.2f, 0.26f, {242, 158, 31}, 0.03f);
            Face(pen, -0.04f, 0.2f, {237, 189, 153});
            pen.Circle(0.0f, 0.1f, 0.13f, {184, 184, 189});
            pen.Rect(-0.17f, -0.26f, 0.17f, -0.14f, {184, 184, 189}, 0.06f);
            break;
    }
}

void Badge(const Pen& pen, Rgb c) { pen.Rect(-0.48f, -0.48f, 0.48f, 0.48f, c, 0.16f); }

// What the character carries: a stack of paper rolls.
void Capacity(const Pen& pen) {
    Badge(pen, {245, 166, 35});
    for (int i = 0; i < 3; ++i) {
        const float y = 0.18f - static_cast<float>(i) * 0.2f;
        pen.Rect(-0.26f, y - 0.08f, 0.26f, y + 0.08f, {255, 255, 255}, 0.06f);
        pen.Circle(0.2f, y, 0.04f, {200, 200, 205});
    }
}

// How fast it walks: a shoe with speed lines.
void WalkSpeed(const Pen& pen) {
    Badge(pen, {76, 175, 80});
    const Rgb white{255, 255, 255};
    pen.Rect(-0.12f, -0.12f, 0.06f, 0.18f, white, 0.05f);
    pen.Rect(-0.12f, 0.06f, 0.3f, 0.2f, white, 0.06f);
    pen.Line(-0.4f, -0.06f, -0.2f, -0.06f, white, 0.05f);
    pen.Line(-0.4f, 0.06f, -0.2f, 0.06f, white, 0.05f);
    pen.Line(-0.34f, 0.18f, -0.2f, 0.18f, white, 0.05f);
}

// How quickly it turns: an arrow going round.
void RotateSpeed(const Pen& pen) {
    Badge(pen, {33, 150, 243});
    const Rgb white{255, 255, 255};
    pen.Arc(0.0f, 0.02f, 0.24f, -0.4f * kPi, 1.1f * kPi, white, 0.08f);
    const float a = -0.4f * kPi;
    const float x = 0.24f * std::cos(a), y = 0.02f + 0.24f * std::sin(a);
    pen.Tri(x - 0.13f, y - 0.06f, x + 0.1f, y - 0.08f, x + 0.0f, y + 0.14f, white);
}

constexpr std::array<std::string_view, 3> kHotels{"HotelIcon1", "HotelIcon2", "HotelIcon3"};
constexpr std::array<std::string_view, 5> kPlayers{"PlayerIcon0", "PlayerIcon1", "PlayerIcon2", "PlayerIcon3",
                                                   "PlayerIcon4"};

int IndexIn(std::string_view name, const auto& names) {
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

bool PictureIcons::IsKnown(std::string_view name) {
    return IndexIn(name, kHotels) >= 0 || IndexIn(name, kPlayers) >= 0 || name == "AttributeCapacity" ||
           name == "AttributeWalkSpeed" || name == "AttributeRotateSpeed";
}

void PictureIcons::Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max,
                        float alpha) {
    const float s = std::min(max.x - min.x, max.y - min.y);
    if (s <= 0.0f) return;
    const Pen pen(list, {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}, s, alpha);
    if (const int hotel = IndexIn(name, kHotels); hotel >= 0) {
        if (hotel == 0) SeasideInn(pen);
        if (hotel == 1) CityLodge(pen);
        if (hotel == 2) GrandPalace(pen);
    } else if (const int player = IndexIn(name, kPlayers); player >= 0) {
        Portrait(pen, player);
    } else if (name == "AttributeCapacity") {
        Capacity(pen);
    } else if (name == "AttributeWalkSpeed") {
        WalkSpeed(pen);
    } else if (name == "AttributeRotateSpeed") {
        RotateSpeed(pen);
    }
}

}  // namespace Desktop
