/*
 * Numbers the playable characters and supplies their names to RecordReader, which accepts either a
 * name or a number in JSON.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/Config/EnumNames.h"

namespace Game::Config::PlayerConfig {

enum class PlayerIndex {
    Player0 = 0,
    Player1 = 1,
    Player2 = 2,
    Player3 = 3,
    Player4 = 4,
};

}  // namespace Game::Config::PlayerConfig

template <>
struct Game::Config::EnumNames<Game::Config::PlayerConfig::PlayerIndex> {
    static constexpr std::string_view Type = "PlayerIndex";
    // Position links a name to its number: Player3 has to stay at position 3, and a new character
    // needs a larger array size too.
    static constexpr std::array<std::string_view, 5> Values{"Player0", "Player1", "Player2", "Player3",
                                                            "Player4"};
};

namespace Game::Config::PlayerConfig {

// The value's name; empty for a number outside the enumeration.
inline std::string_view ToString(PlayerIndex value) {
    return Game::Config::EnumToString(value);
}

}  // namespace Game::Config::PlayerConfig
