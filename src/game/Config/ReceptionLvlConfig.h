#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// One level of the reception.
struct ReceptionLvlConfig {
    int TargetUpdateProgress = 0;
    int ReceptionistCount = 0;
    int Price = 0;  // price of upgrading to this level
};

void from_json(const nlohmann::json& json, ReceptionLvlConfig& config);

}  // namespace Game::Config
