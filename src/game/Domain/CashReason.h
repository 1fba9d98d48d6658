#pragma once

#include <string_view>

namespace Game::Domain {

// Why the wallet changed. Every change of it names one.
enum class CashReason {
    Payment,         // a step paid into a buy or upgrade spot
    PileCollected,   // a pile's whole amount picked up by the player
    LevelReward,     // the reward of a new hotel level
    ShopReward,      // a shop product's cash for a watched ad
    DeveloperPanel,  // the debug panel's add-cash button
};

std::string_view ToString(CashReason reason);

}  // namespace Game::Domain
