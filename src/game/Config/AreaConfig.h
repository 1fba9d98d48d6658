#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// An area of a hotel.
struct AreaConfig {
    int Number = 0;
    int TargetLvl = 0;  // hotel level from which the area can be bought
    int PricePurchase = 0;
    int Reward = 0;
};

void from_json(const nlohmann::json& json, AreaConfig& config);

}  // namespace Game::Config
