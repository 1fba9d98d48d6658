#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Config/EnumJson.h"
#include "game/Config/EnumNames.h"

namespace Game::Level::Core {

// What standing on an interactive spot does.
enum class ItemType {
    None = 0,
    Clean = 1,
    CashPile = 2,
    BuyUpdate = 3,
    ReceptionDesk = 4,
    DropInventory = 5,
    ShowHud = 6,
    GetInventory = 7,
};

}  // namespace Game::Level::Core

template <>
struct Game::Config::EnumNames<Game::Level::Core::ItemType> {
    static constexpr std::string_view Type = "ItemType";
    static constexpr std::array<std::string_view, 8> Values{"None",      "Clean",         "CashPile",
                                                            "BuyUpdate", "ReceptionDesk", "DropInventory",
                                                            "ShowHud",   "GetInventory"};
};

namespace Game::Level::Core {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(ItemType value) {
    return Game::Config::EnumToString(value);
}

// Scene fields of this type are written by name or number.
inline void from_json(const nlohmann::json& json, ItemType& value) {
    Game::Config::ReadEnumJson(json, value);
}

}  // namespace Game::Level::Core
