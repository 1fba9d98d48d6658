#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/Config/ShopProduct/ShopProductReward.h"

namespace Game::Config {
class RecordReader;
}

namespace Game::Config::ShopProduct {

// Base of the shop products.
struct ShopProductConfig {
    std::string ID;  // identifier; also the prefix of the product's store keys
    std::string Title;
    ShopProductReward Reward = ShopProductReward::NoAds;
};

// Reads the members of the base record; derived records call it before their own members.
void ReadFields(Game::Config::RecordReader& reader, ShopProductConfig& config);
void from_json(const nlohmann::json& json, ShopProductConfig& config);

}  // namespace Game::Config::ShopProduct
