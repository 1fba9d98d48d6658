/*
 * Reads one room level; a member left out keeps its default, so a level without CleaningTime has 0
 * seconds of cleaning rather than an error.
 */
#include "game/Config/RoomLvlConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, RoomLvlConfig& config) {
    RecordReader reader(json, "RoomLvlConfig");
    reader.Read("PriceUpdate", config.PriceUpdate);
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress);
    reader.Read("CleaningTime", config.CleaningTime);
    reader.Read("EntranceFee", config.EntranceFee);
    reader.Read("StayFee", config.StayFee);
    reader.Finish();
}

}  // namespace Game::Config
