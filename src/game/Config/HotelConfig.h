#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Game::Config {

// One hotel of the hotels list; SceneIndex is the hotel index and the build index of its level.
struct HotelConfig {
    int SceneIndex = 0;
    std::string Icon;   // picture name, resolved by the renderer
    std::string Label;  // shown for the hotel
};

void from_json(const nlohmann::json& json, HotelConfig& config);

}  // namespace Game::Config
