/*
 * Lists the kinds of unlock condition and their JSON names; the value read from a record decides
 * which derived condition from_json builds.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config::PlayerConfig {

enum class UnlockConditionType {
    Free = 0,
    HotelPurchase = 1,
    GameLogin = 2,
    WatchAds = 3,
};

}  // namespace Game::Config::PlayerConfig

template <>
struct Game::Config::EnumNames<Game::Config::PlayerConfig::UnlockConditionType> {
    static constexpr std::string_view Type = "UnlockConditionType";
    // Same order as the enumerators, so 2 and GameLogin mean the same kind; a new kind also needs
    // a case in from_json.
    static constexpr std::array<std::string_view, 4> Values{"Free", "HotelPurchase", "GameLogin", "WatchAds"};
};

namespace Game::Config::PlayerConfig {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(UnlockConditionType value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config::PlayerConfig
