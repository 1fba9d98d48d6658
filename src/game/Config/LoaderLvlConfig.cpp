/*
 * Fills one loader level from JSON, with every number checked against its range.
 */
#include "game/Config/LoaderLvlConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, LoaderLvlConfig& config) {
    RecordReader reader(json, "LoaderLvlConfig");
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress, 0, kMaxProgress);
    reader.Read("Price", config.Price, 0, kMaxAmount);
    // Both bounds are inclusive: exactly kMinSpeed passes, and anything below it throws.
    reader.Read("Speed", config.Speed, kMinSpeed, kMaxSpeed);
    reader.Finish();
}

}  // namespace Game::Config
