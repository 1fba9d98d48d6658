#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config::PlayerConfig {

enum class AttributeType {
    Capacity = 0,
    WalkSpeed = 1,
    RotateSpeed = 2,
};

}  // namespace Game::Config::PlayerConfig

template <>
struct Game::Config::EnumNames<Game::Config::PlayerConfig::AttributeType> {
    static constexpr std::string_view Type = "AttributeType";
    static constexpr std::array<std::string_view, 3> Values{"Capacity", "WalkSpeed", "RotateSpeed"};
};

namespace Game::Config::PlayerConfig {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(AttributeType value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config::PlayerConfig
