#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Ads/HouseAd.h"

namespace Engine::Ads {

// How the local network behaves: how often a load finds an ad, how long loads and ads take, what
// its house ads say.
struct LocalAdNetworkSettings {
    float FillRate = 0.8f;  // share of loads that find an ad, 0 to 1
    float MinLoadSeconds = 0.5f;
    float MaxLoadSeconds = 2.0f;
    float InitializeSeconds = 0.5f;
    float InterstitialSeconds = 5.0f;
    float RewardedSeconds = 15.0f;
    float BannerRefreshSeconds = 30.0f;
    double RewardAmount = 1.0;
    std::string RewardType = "coins";
    std::int64_t PaidMicros = 0;
    std::string Currency = "USD";
    // Headless runs: a shown ad closes by itself once its time is over; in the window the player
    // closes it.
    bool CloseByItself = false;
    std::vector<HouseAd> HouseAds;

    // Reads the members present in `json` over the defaults. Throws Scene::SceneLoadError naming
    // `file` and the field for a wrong type or a value out of range.
    static LocalAdNetworkSettings FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace Engine::Ads
