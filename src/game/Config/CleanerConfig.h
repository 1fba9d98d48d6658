#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Config/CleanerLvlConfig.h"
#include "game/Config/EntityConfig.h"

namespace Game::Config {

// A hired cleaner.
// Lvls holds at least one level; a record without any is refused when read.
struct CleanerConfig : EntityConfig {
    int PricePurchase = 0;  // price of hiring
    int TargetPurchaseProgress = 0;
    std::vector<CleanerLvlConfig> Lvls;
};

void from_json(const nlohmann::json& json, CleanerConfig& config);

}  // namespace Game::Config
