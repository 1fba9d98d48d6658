/*
 * Fills a toilet record from JSON: the shared entity members first, then its own, each number
 * range-checked.
 */
#include "game/Config/ToiletConfig.h"

#include "game/Config/ConfigRanges.h"
#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ToiletConfig& config) {
    RecordReader reader(json, "ToiletConfig");
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase, 0, kMaxAmount);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress, 0, kMaxProgress);
    reader.Read("PurchaseProgressReward", config.PurchaseProgressReward, 0, kMaxProgress);
    reader.Read("StayFee", config.StayFee, 0, kMaxAmount);
    reader.Read("StayDuration", config.StayDuration, 0.0f, kMaxSeconds);
    // Must stay last: a member counts as known only once it has been read, so an earlier call
    // would refuse valid ones.
    reader.Finish();
}

}  // namespace Game::Config
