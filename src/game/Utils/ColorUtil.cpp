/*
 * Wraps text in a rich-text colour tag, with each channel as two hex digits.
 */
#include "game/Utils/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game::Utils {
namespace {

unsigned ToByte(float channel) {
    // NaN counts as 0.
    const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    // Rounds to the nearest byte: 0.5 gives 127.5, so 128, shown as 80.
    return static_cast<unsigned>(std::lround(clamped * 255.0f));
}

}  // namespace

std::string ColorUtil::ColorString(std::string_view text, const glm::vec4& color) {
    // Eight digits and the terminating zero; ToByte never exceeds FF.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  ToByte(color.a));
    std::string result = "<color=#";
    result += hex;
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

}  // namespace Game::Utils
