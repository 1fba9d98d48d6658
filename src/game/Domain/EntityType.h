#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Config/EnumJson.h"
#include "game/Config/EnumNames.h"

namespace Game::Domain {

enum class EntityType {
    None = 0,
    Reception = 1,
    Room = 2,
    WC = 3,
    Cleaner = 4,
    Utility = 5,
    Area = 6,
    Elevator = 7,
    Loader = 8,
    Soda = 9,
};

}  // namespace Game::Domain

template <>
struct Game::Config::EnumNames<Game::Domain::EntityType> {
    static constexpr std::string_view Type = "EntityType";
    static constexpr std::array<std::string_view, 10> Values{
        "None", "Reception", "Room", "WC", "Cleaner", "Utility", "Area", "Elevator", "Loader", "Soda"};
};

namespace Game::Domain {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(EntityType value) {
    return Game::Config::EnumToString(value);
}

// Scene fields of this type are written by name or number.
inline void from_json(const nlohmann::json& json, EntityType& value) {
    Game::Config::ReadEnumJson(json, value);
}

}  // namespace Game::Domain
