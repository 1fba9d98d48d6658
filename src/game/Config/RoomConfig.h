#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Config/EntityConfig.h"
#include "game/Config/RoomLvlConfig.h"

namespace Game::Config {

// A guest room.
// Lvls holds at least one level; a record without any is refused when read.
struct RoomConfig : EntityConfig {
    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;  // hotel progress from which the room can be bought
    int PurchaseProgressReward = 0;
    int UpdateProgressReward = 0;
    float StayDuration = 0.0f;  // seconds a guest stays
    std::vector<RoomLvlConfig> Lvls;
};

void from_json(const nlohmann::json& json, RoomConfig& config);

}  // namespace Game::Config
