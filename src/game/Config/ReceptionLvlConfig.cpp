/*
 * Reads one reception level; an omitted member keeps the value already in the config, 0 for a
 * fresh one, and unknown members throw.
 */
#include "game/Config/ReceptionLvlConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ReceptionLvlConfig& config) {
    RecordReader reader(json, "ReceptionLvlConfig");
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress);
    reader.Read("ReceptionistCount", config.ReceptionistCount);
    reader.Read("Price", config.Price);
    reader.Finish();
}

}  // namespace Game::Config
