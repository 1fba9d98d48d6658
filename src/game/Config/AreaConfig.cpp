/*
 * Reads one area record from JSON, checking each number against its range.
 */
#include "game/Config/AreaConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, AreaConfig& config) {
    RecordReader reader(json, "AreaConfig");
    // Bounds are passed lowest first. Zero is accepted for all four members, so an area may be
    // free or give no reward.
    reader.Read("Number", config.Number, 0, kMaxCount);
    reader.Read("TargetLvl", config.TargetLvl, 0, kMaxCount);
    reader.Read("PricePurchase", config.PricePurchase, 0, kMaxAmount);
    reader.Read("Reward", config.Reward, 0, kMaxAmount);
    reader.Finish();
}

}  // namespace Game::Config
