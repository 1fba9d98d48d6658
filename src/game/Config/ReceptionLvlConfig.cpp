/*
 * Fills one reception level from JSON; an absent member keeps its default.
 */
#include "game/Config/ReceptionLvlConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ReceptionLvlConfig& config) {
    RecordReader reader(json, "ReceptionLvlConfig");
    reader.Read("TargetUpdateProgress", config.TargetUpdateProgress, 0, kMaxProgress);
    // Zero is accepted, but 2.0 is refused because the field takes only JSON integers.
    reader.Read("ReceptionistCount", config.ReceptionistCount, 0, kMaxStaff);
    reader.Read("Price", config.Price, 0, kMaxAmount);
    reader.Finish();
}

}  // namespace Game::Config
