#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Config/EntityConfig.h"
#include "game/Config/LoaderLvlConfig.h"

namespace Game::Config {

// A hired loader.
// Lvls holds at least one level; a record without any is refused when read.
struct LoaderConfig : EntityConfig {
    int PricePurchase = 0;  // price of hiring
    int TargetPurchaseProgress = 0;
    std::vector<LoaderLvlConfig> Lvls;
};

void from_json(const nlohmann::json& json, LoaderConfig& config);

}  // namespace Game::Config
