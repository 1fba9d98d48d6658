#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config::PlayerConfig {

enum class UnitSexType {
    Male = 0,
    Female = 1,
};

}  // namespace Game::Config::PlayerConfig

template <>
struct Game::Config::EnumNames<Game::Config::PlayerConfig::UnitSexType> {
    static constexpr std::string_view Type = "UnitSexType";
    static constexpr std::array<std::string_view, 2> Values{"Male", "Female"};
};

namespace Game::Config::PlayerConfig {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(UnitSexType value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config::PlayerConfig
