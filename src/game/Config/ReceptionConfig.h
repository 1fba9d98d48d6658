#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/Config/ReceptionLvlConfig.h"

namespace Game::Config {

// The reception desk.
// Lvls holds at least one level; a record without any is refused when read.
struct ReceptionConfig {
    std::vector<ReceptionLvlConfig> Lvls;
};

void from_json(const nlohmann::json& json, ReceptionConfig& config);

}  // namespace Game::Config
