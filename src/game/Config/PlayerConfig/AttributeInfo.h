#pragma once

#include <nlohmann/json.hpp>

#include "game/Config/PlayerConfig/AttributeType.h"

namespace Game::Config::PlayerConfig {

// One character's bonus on top of an attribute's nominal value.
struct AttributeInfo {
    AttributeType Type = AttributeType::Capacity;
    float AddValue = 0.0f;
};

void from_json(const nlohmann::json& json, AttributeInfo& config);

}  // namespace Game::Config::PlayerConfig
