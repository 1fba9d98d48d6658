#pragma once

#include <nlohmann/json.hpp>

#include "game/Config/EntityConfig.h"

namespace Game::Config {

// A toilet block (also the soda machine); toilet blocks have no levels.
struct ToiletConfig : EntityConfig {
    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;
    int PurchaseProgressReward = 0;
    int StayFee = 0;            // paid per visit
    float StayDuration = 0.0f;  // seconds of a visit
};

void from_json(const nlohmann::json& json, ToiletConfig& config);

}  // namespace Game::Config
