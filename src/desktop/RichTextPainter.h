#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/UI/RichText.h"
#include "engine/UI/Text.h"

struct ImDrawList;
struct ImFont;

namespace Desktop {

// Lays out and paints the runs of a rich text (words in their colours, inline sprite icons) in
// DejaVu Sans Bold at any size: greedy wrapping at a box's width, aligned in the box, light
// letters with a soft dark edge. The layout's scratch lists are kept between calls. The fonts
// belong to the ImGui context that made them.
class RichTextPainter {
public:
    // Fonts by pixel size, smallest first.
    explicit RichTextPainter(std::vector<std::pair<float, ImFont*>> fonts);

    ImFont* FontFor(float pixels) const;
    // Width and height of the runs laid out at `pixels`, wrapped at `maxWidth`.
    glm::vec2 Measure(const std::vector<Engine::UI::RichTextRun>& runs, float pixels, float maxWidth);
    // Paints the runs into the box [min, min + size] (ImGui coordinates).
    void Paint(ImDrawList& list, const std::vector<Engine::UI::RichTextRun>& runs,
               Engine::UI::Text::Alignment alignment, const glm::vec2& min, const glm::vec2& size,
               float pixels, const glm::vec4& tint);

private:
    // One word, space, line break or sprite; its text points into the runs being laid out.
    struct Piece {
        enum class Kind { Word, Space, Break, Sprite } kind = Kind::Word;
        std::string_view text;
        glm::vec4 color{1.0f};
        float width = 0.0f;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };

    void Layout(const std::vector<Engine::UI::RichTextRun>& runs, float pixels, float maxWidth);

    std::vector<std::pair<float, ImFont*>> fonts_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
};

}  // namespace Desktop
