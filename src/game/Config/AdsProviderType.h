#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config {

enum class AdsProviderType {
    Fake = 0,
    Network = 1,  // the ad network behind the engine's ad seam
};

}  // namespace Game::Config

template <>
struct Game::Config::EnumNames<Game::Config::AdsProviderType> {
    static constexpr std::string_view Type = "AdsProviderType";
    static constexpr std::array<std::string_view, 2> Values{"Fake", "Network"};
};

namespace Game::Config {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(AdsProviderType value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config
