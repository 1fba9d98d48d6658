#pragma once

#include <array>
#include <string_view>

namespace Game::Level::Units {

// The animation states of a character; each plays the state of the same name on layer 0.
enum class AnimationType {
    Walk = 0,
    Idle = 1,
    Sleep = 2,
    Clean = 3,
    Toilet = 4,
    Reception = 5,
    Carry = 6,
    Sit = 7,
    WalkFemale = 8,
    IdleFemale = 9,
};

// The animation state's name; empty for a number outside the enumeration.
inline std::string_view ToString(AnimationType type) {
    static constexpr std::array<std::string_view, 10> names{
        "Walk", "Idle", "Sleep", "Clean", "Toilet", "Reception", "Carry", "Sit", "WalkFemale", "IdleFemale"};
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace Game::Level::Units
