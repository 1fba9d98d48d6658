/*
 * Fills an ElevatorConfig from its JSON record, which carries just the area and the price, then
 * finishes the reader.
 */
#include "game/Config/ElevatorConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ElevatorConfig& config) {
    RecordReader reader(json, "ElevatorConfig");
    reader.Read("Area", config.Area);
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Finish();
}

}  // namespace Game::Config
