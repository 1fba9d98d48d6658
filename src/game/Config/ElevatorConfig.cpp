/*
 * Reads the elevator's record from JSON with range checks on both members.
 */
#include "game/Config/ElevatorConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ElevatorConfig& config) {
    RecordReader reader(json, "ElevatorConfig");
    // The area may be -1 here, one below the lowest number an AreaConfig accepts.
    reader.Read("Area", config.Area, -1, kMaxCount);
    reader.Read("PricePurchase", config.PricePurchase, 0, kMaxAmount);
    reader.Finish();
}

}  // namespace Game::Config
