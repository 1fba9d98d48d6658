#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/Config/PlayerConfig/AttributeType.h"

namespace Game::Config::PlayerConfig {

// One character attribute and its base value for every character.
struct AttributeConfig {
    std::string LabelKey;  // shown for the attribute
    AttributeType Type = AttributeType::Capacity;
    std::string Icon;  // picture name
    float NominalValue = 0.0f;
};

void from_json(const nlohmann::json& json, AttributeConfig& config);

}  // namespace Game::Config::PlayerConfig
