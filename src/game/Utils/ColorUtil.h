#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace Game::Utils {

class ColorUtil {
public:
    // Rich-text colouring: "<color=#RRGGBBAA>text</color>", channels 0..1 shown as 00..FF.
    static std::string ColorString(std::string_view text, const glm::vec4& color);
};

}  // namespace Game::Utils
