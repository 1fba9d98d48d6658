#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// The supply store.
struct UtilityConfig {
    int Area = 0;
    int TargetPurchaseProgress = 0;
};

void from_json(const nlohmann::json& json, UtilityConfig& config);

}  // namespace Game::Config
