#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Config/ShopProduct/ShopProductConfig.h"

namespace Game::Config::ShopProduct {

// A shop product obtained by watching a rewarded ad.
struct ShopProductWithScenarioConfig : ShopProductConfig {
    int Amount = 0;                  // cash granted when Reward is Cash
    std::vector<int> Scenario;       // minutes to wait between watches; the last entry repeats
    std::vector<int> ScenarioDebug;  // used instead of Scenario in development builds
};

void from_json(const nlohmann::json& json, ShopProductWithScenarioConfig& config);

}  // namespace Game::Config::ShopProduct
