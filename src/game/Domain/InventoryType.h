#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Config/EnumJson.h"
#include "game/Config/EnumNames.h"

namespace Game::Domain {

enum class InventoryType {
    None = 0,
    ToiletPaper = 1,
    SodaCan = 2,
};

}  // namespace Game::Domain

template <>
struct Game::Config::EnumNames<Game::Domain::InventoryType> {
    static constexpr std::string_view Type = "InventoryType";
    static constexpr std::array<std::string_view, 3> Values{"None", "ToiletPaper", "SodaCan"};
};

namespace Game::Domain {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(InventoryType value) {
    return Game::Config::EnumToString(value);
}

// Scene fields of this type are written by name or number.
inline void from_json(const nlohmann::json& json, InventoryType& value) {
    Game::Config::ReadEnumJson(json, value);
}

}  // namespace Game::Domain
