#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// The elevator to the next hotel; its other values come from the hotel.
struct ElevatorConfig {
    int Area = 0;
    int PricePurchase = 0;
};

void from_json(const nlohmann::json& json, ElevatorConfig& config);

}  // namespace Game::Config
