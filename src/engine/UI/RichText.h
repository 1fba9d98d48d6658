#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

// One piece of a rich text: either text in one colour, or an inline sprite.
struct RichTextRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;        // Text runs
    glm::vec4 color{1.0f};   // Text runs: the innermost colour tag, or the base colour
    std::string spriteName;  // Sprite runs
    int spriteIndex = 0;     // Sprite runs
    bool operator==(const RichTextRun&) const = default;
};

// The rich-text tags the screens use: <color=#RRGGBBAA>..</color> (also #RRGGBB, nested) and
// <sprite="Name" index=N> (the name may be unquoted, the index may be left out). Tag names are not
// case-sensitive. Anything else that looks like a tag, a malformed colour, or a </color> without an
// open colour stays in the text as written; an unclosed colour lasts to the end.
class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text,
                                          const glm::vec4& baseColor = glm::vec4(1.0f));
    // The text with the recognised tags removed (sprites leave nothing).
    static std::string StripTags(std::string_view text);
    // Reads "#RRGGBBAA" or "#RRGGBB"; false if malformed.
    static bool ParseColor(std::string_view hex, glm::vec4& out);
};

}  // namespace Engine::UI
