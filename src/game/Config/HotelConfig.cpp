/*
 * Fills a hotel record from JSON, refusing unknown members.
 */
#include "game/Config/HotelConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, HotelConfig& config) {
    RecordReader reader(json, "HotelConfig");
    // A written 0 throws; an absent member skips the range check.
    reader.Read("SceneIndex", config.SceneIndex, 1, kMaxCount);
    reader.Read("Icon", config.Icon);
    reader.Read("Label", config.Label);
    reader.Finish();
}

}  // namespace Game::Config
