/*
 * Fills the supply store record from JSON, refusing unknown members.
 */
#include "game/Config/UtilityConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, UtilityConfig& config) {
    RecordReader reader(json, "UtilityConfig");
    // Unlike the progress below, Area may be negative, but only -1; -2 throws.
    reader.Read("Area", config.Area, -1, kMaxCount);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress, 0, kMaxProgress);
    reader.Finish();
}

}  // namespace Game::Config
