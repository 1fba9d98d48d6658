/*
 * Fills one loader level from its JSON record: the progress target, the upgrade price and the
 * walking speed, in that order.
 */
#include "game/Config/LoaderLvlConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, LoaderLvlConfig& config) {
    RecordReader reader(json, "LoaderLvlConfig");
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress);
    reader.Read("Price", config.Price);
    reader.Read("Speed", config.Speed);
    reader.Finish();
}

}  // namespace Game::Config
