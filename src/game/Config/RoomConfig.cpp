/*
 * Reads a guest room, its shared entity members first, and throws if it ends up without levels.
 */
#include "game/Config/RoomConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, RoomConfig& config) {
    RecordReader reader(json, "RoomConfig");
    // The base part goes through the same reader, so its members count as known; with a separate
    // one, Finish would refuse them here.
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress);
    reader.Read("PurchaseProgressReward", config.PurchaseProgressReward);
    reader.Read("UpdateProgressReward", config.UpdateProgressReward);
    reader.Read("StayDuration", config.StayDuration);
    reader.Read("Lvls", config.Lvls);
    if (config.Lvls.empty()) reader.Fail("Lvls", "expected at least one level");
    reader.Finish();
}

}  // namespace Game::Config
