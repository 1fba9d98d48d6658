/*
 * Fills one room level from JSON, member by member, so an error midway leaves the earlier fields
 * already set.
 */
#include "game/Config/RoomLvlConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, RoomLvlConfig& config) {
    RecordReader reader(json, "RoomLvlConfig");
    reader.Read("PriceUpdate", config.PriceUpdate, 0, kMaxAmount);
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress, 0, kMaxProgress);
    // The lower bound must be 0.0f: field and bounds share one template type, and a plain 0 would
    // not compile.
    reader.Read("CleaningTime", config.CleaningTime, 0.0f, kMaxSeconds);
    reader.Read("EntranceFee", config.EntranceFee, 0, kMaxAmount);
    reader.Read("StayFee", config.StayFee, 0, kMaxAmount);
    reader.Finish();
}

}  // namespace Game::Config
