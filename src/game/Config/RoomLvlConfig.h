#pragma once

#include <nlohmann/json.hpp>

namespace Game::Config {

// One level of a room; the index in RoomConfig::Lvls is the level.
struct RoomLvlConfig {
    int PriceUpdate = 0;           // price of upgrading to this level
    int TargetUpdateProgress = 0;  // hotel progress from which this upgrade is offered
    float CleaningTime = 0.0f;     // seconds of cleaning at this level
    int EntranceFee = 0;
    int StayFee = 0;
};

void from_json(const nlohmann::json& json, RoomLvlConfig& config);

}  // namespace Game::Config
