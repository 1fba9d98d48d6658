#pragma once

#include <nlohmann/json.hpp>

#include "game/Config/EntityConfig.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

// Cleaner and loader records have the same members; one reader serves both.
template <class StaffConfig>
void ReadStaffConfig(const nlohmann::json& json, StaffConfig& config, const char* recordName) {
    RecordReader reader(json, recordName);
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress);
    reader.Read("Lvls", config.Lvls);
    if (config.Lvls.empty()) reader.Fail("Lvls", "expected at least one level");
    reader.Finish();
}

}  // namespace Game::Config
