/*
 * Fills an AreaConfig from its JSON record, member by member, and calls Finish only after the last
 * known member was read.
 */
#include "game/Config/AreaConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, AreaConfig& config) {
    RecordReader reader(json, "AreaConfig");
    reader.Read("Number", config.Number);
    reader.Read("TargetLvl", config.TargetLvl);
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Read("Reward", config.Reward);
    reader.Finish();
}

}  // namespace Game::Config
