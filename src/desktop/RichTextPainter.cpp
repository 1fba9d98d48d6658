/*
 * Breaks rich text runs into measured pieces, wraps those into lines and paints them through an
 * ImGui draw list. Layout does the splitting and wrapping; Measure and Paint both call it first
 * and then read its result from pieces_ and lines_, so each call overwrites the layout of the one
 * before. A line is a range of indices into pieces_, and the pieces view text owned by the runs,
 * so the runs must stay alive and unchanged until the call ends.
 */
#include "desktop/RichTextPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "desktop/SpriteIcons.h"

namespace Desktop {

using Engine::UI::RichTextRun;
using Engine::UI::Text;

namespace {

// Clamping comes first because a channel above 255 would spill into its neighbour when packed.
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
ImU32 ToColor(const glm::vec4& c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f);
    return IM_COL32(static_cast<int>(v.r * 255.0f + 0.5f), static_cast<int>(v.g * 255.0f + 0.5f),
                    static_cast<int>(v.b * 255.0f + 0.5f), static_cast<int>(v.a * 255.0f + 0.5f));
}

// The weights add up to 1, so white gives 1. Against Paint's limit of 0.7, yellow (0.886) gets a
// dark edge and pure red (0.299) does not.
float Luminance(const glm::vec4& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace

RichTextPainter::RichTextPainter(std::vector<std::pair<float, ImFont*>> fonts) : fonts_(std::move(fonts)) {}

// Takes the first font of at least 90% of the wanted size, so a font is enlarged by about 11% at
// most before the next one is used: 20 pixels accept an 18 pixel font. This relies on the
// ascending order. Beyond the largest font that one is stretched, which needs a list that is not
// empty.
ImFont* RichTextPainter::FontFor(float pixels) const {
    for (const auto& [size, font] : fonts_) {
        if (size >= pixels * 0.9f) return font;
    }
    return fonts_.back().second;
}

void RichTextPainter::Layout(const std::vector<RichTextRun>& runs, float pixels, float maxWidth) {
    pieces_.clear();
    lines_.clear();
    ImFont* font = FontFor(pixels);
    const float spriteWidth = pixels * 1.1f;
    for (const RichTextRun& run : runs) {
        if (run.kind == RichTextRun::Kind::Sprite) {
            pieces_.push_back({Piece::Kind::Sprite, run.spriteName, run.color, spriteWidth});
            continue;
        }
        const std::string_view text = run.text;
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                pieces_.push_back({Piece::Kind::Break, {}, run.color, 0.0f});
                ++i;
                continue;
            }
            // Each space is a piece of its own, so that wrapping can drop spaces one by one. A
            // word runs up to the next space or newline; min turns a search that finds neither
            // into the end of the text.
            const std::size_t end = c == ' ' ? i + 1 : std::min(text.find_first_of(" \n", i), text.size());
            const std::string_view word = text.substr(i, end - i);
            const float width =
                font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, word.data(), word.data() + word.size()).x;
            pieces_.push_back({c == ' ' ? Piece::Kind::Space : Piece::Kind::Word, word, run.color, width});
            i = end;
        }
    }
    // Greedy wrapping at the box's width; a word wider than the box keeps a line of its own.
    Line line;
    // Trailing spaces are taken off the width, or right-aligned and centred lines would sit too
    // far left.
    const auto finish = [&](Line& l) {
        while (l.end > l.begin && pieces_[l.end - 1].kind == Piece::Kind::Space) {
            l.width -= pieces_[l.end - 1].width;
            --l.end;
        }
        lines_.push_back(l);
    };
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        if (piece.kind == Piece::Kind::Break) {
            finish(line);
            // The new line starts behind the break, so the break piece belongs to no line. Two
            // breaks in a row leave an empty line that still counts for the height.
            line = {i + 1, i + 1, 0.0f};
            continue;
        }
        const bool empty = line.end == line.begin;
        // Spaces that would open a later line are dropped; those that open the first line are kept
        // as an indent.
        if (piece.kind == Piece::Kind::Space && empty && !lines_.empty()) {
            line = {i + 1, i + 1, 0.0f};
            continue;
        }
        // Spaces do not wrap; they may overhang until finish strips them. The half pixel absorbs
        // rounding, so text fits a box of exactly its measured width. With a width of 100, a line
        // at 65 and a word of 45, 110 exceeds 100.5 and the word starts a new line.
        if (piece.kind != Piece::Kind::Space && !empty && line.width + piece.width > maxWidth + 0.5f) {
            finish(line);
            line = {i, i, 0.0f};
        }
        line.end = i + 1;
        line.width += piece.width;
    }
    // The last line has no break after it. Runs without any piece also end here, giving one empty
    // line and so a height of one line.
    finish(line);
}

glm::vec2 RichTextPainter::Measure(const std::vector<RichTextRun>& runs, float pixels, float maxWidth) {
    Layout(runs, pixels, maxWidth);
    float width = 0.0f;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return {width, pixels * 1.15f * static_cast<float>(lines_.size())};
}

void RichTextPainter::Paint(ImDrawList& list, const std::vector<RichTextRun>& runs, Text::Alignment alignment,
                            const glm::vec2& min, const glm::vec2& size, float pixels,
                            const glm::vec4& tint) {
    if (pixels < 1.0f) return;
    Layout(runs, pixels, size.x);
    ImFont* font = FontFor(pixels);
    const float spriteWidth = pixels * 1.1f;
    const float lineHeight = pixels * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());

    using A = Text::Alignment;
    const A align = alignment;
    const int column = (align == A::TopLeft || align == A::Left || align == A::BottomLeft)      ? 0
                       : (align == A::TopRight || align == A::Right || align == A::BottomRight) ? 2
                                                                                                : 1;
    const int row = (align == A::TopLeft || align == A::Top || align == A::TopRight)            ? 0
                    : (align == A::BottomLeft || align == A::Bottom || align == A::BottomRight) ? 2
                                                                                                : 1;
    // Row and column take 0, 1 or 2 halves of the free space: in a 200 wide box a 120 wide line
    // starts at 0, 40 or 80. Text larger than the box makes the free space negative and, when
    // centred, sticks out evenly on both sides.
    float y = min.y + (size.y - blockHeight) * 0.5f * static_cast<float>(row);
    const float shadowOffset = std::max(1.0f, pixels * 0.05f);
    for (const Line& line : lines_) {
        float x = min.x + (size.x - line.width) * 0.5f * static_cast<float>(column);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Piece& piece = pieces_[i];
            const glm::vec4 color = piece.color * tint;
            if (piece.kind == Piece::Kind::Sprite) {
                // The icon is a square centred in its cell: at 20 pixels the cell is 22 by 23 and
                // the icon 20 by 20. The cell's width must match the spriteWidth that Layout
                // reserved.
                const float s = pixels;
                SpriteIcons::Draw(list, piece.text,
                                  {x + (spriteWidth - s) * 0.5f, y + (lineHeight - s) * 0.5f},
                                  {x + (spriteWidth + s) * 0.5f, y + (lineHeight + s) * 0.5f}, color.a);
            } else if (piece.kind == Piece::Kind::Word && color.a > 0.0f) {
                const float top = y + (lineHeight - pixels) * 0.5f;
                const char* begin = piece.text.data();
                const char* end = begin + piece.text.size();
                // Light letters get a soft dark edge so they read over the bright hotel floors.
                if (Luminance(color) > 0.7f) {
                    list.AddText(font, pixels, {x + shadowOffset, top + shadowOffset},
                                 ToColor(glm::vec4(0.0f, 0.0f, 0.0f, 0.35f * color.a)), begin, end);
                }
                list.AddText(font, pixels, {x, top}, ToColor(color), begin, end);
            }
            // Spaces and fully transparent words paint nothing but still take their width.
            x += piece.width;
        }
        y += lineHeight;
    }
}

}  // namespace Desktop
