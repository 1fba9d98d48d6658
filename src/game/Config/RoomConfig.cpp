/*
 * Fills a room record and its list of levels from JSON, throwing a ConfigError on the first bad
 * member.
 */
#include "game/Config/RoomConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, RoomConfig& config) {
    RecordReader reader(json, "RoomConfig");
    // Shares this reader so that the base members count as known when Finish looks for strays.
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase, 0, kMaxAmount);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress, 0, kMaxProgress);
    reader.Read("PurchaseProgressReward", config.PurchaseProgressReward, 0, kMaxProgress);
    reader.Read("UpdateProgressReward", config.UpdateProgressReward, 0, kMaxProgress);
    reader.Read("StayDuration", config.StayDuration, 0.0f, kMaxSeconds);
    reader.Read("Lvls", config.Lvls);
    // Tests the field, not the JSON, so in a fresh record both a missing Lvls and [] are refused.
    if (config.Lvls.empty()) reader.Fail("Lvls", "expected at least one level");
    reader.Finish();
}

}  // namespace Game::Config
