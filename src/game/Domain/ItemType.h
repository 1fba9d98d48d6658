#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/Config/EnumJson.h"
#include "game/Config/EnumNames.h"

namespace Game::Domain {

// What a character does on an interactive spot.
enum class ItemType {
    None = 0,
    Clean = 1,          // furniture of a used room
    CashPile = 2,       // cash to pick up
    BuyUpdate = 3,      // pay to buy or upgrade
    ReceptionDesk = 4,  // serve the queue
    DropInventory = 5,  // hand in a carried supply
    ShowHud = 6,        // open a screen (the elevator)
    GetInventory = 7,   // pick up a supply
};

}  // namespace Game::Domain

template <>
struct Game::Config::EnumNames<Game::Domain::ItemType> {
    static constexpr std::string_view Type = "ItemType";
    static constexpr std::array<std::string_view, 8> Values{"None",      "Clean",         "CashPile",
                                                            "BuyUpdate", "ReceptionDesk", "DropInventory",
                                                            "ShowHud",   "GetInventory"};
};

namespace Game::Domain {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(ItemType value) {
    return Game::Config::EnumToString(value);
}

// Scene fields of this type are written by name or number.
inline void from_json(const nlohmann::json& json, ItemType& value) {
    Game::Config::ReadEnumJson(json, value);
}

}  // namespace Game::Domain
