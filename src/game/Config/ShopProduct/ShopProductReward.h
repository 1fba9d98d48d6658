#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config::ShopProduct {

enum class ShopProductReward {
    NoAds = 0,
    Cash = 1,
};

}  // namespace Game::Config::ShopProduct

template <>
struct Game::Config::EnumNames<Game::Config::ShopProduct::ShopProductReward> {
    static constexpr std::string_view Type = "ShopProductReward";
    static constexpr std::array<std::string_view, 2> Values{"NoAds", "Cash"};
};

namespace Game::Config::ShopProduct {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(ShopProductReward value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config::ShopProduct
