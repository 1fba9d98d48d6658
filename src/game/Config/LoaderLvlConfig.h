#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// One level of a loader.
struct LoaderLvlConfig {
    int TargetUpdateProgress = 0;
    int Price = 0;       // price of upgrading to this level
    float Speed = 0.0f;  // walking speed at this level
};

void from_json(const nlohmann::json& json, LoaderLvlConfig& config);

}  // namespace Game::Config
