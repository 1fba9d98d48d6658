/*
 * Reads a toilet block: the shared entity members and its own go through one reader, and Finish
 * then throws on anything else. Omitted members keep their defaults, so a missing StayFee makes a
 * visit cost 0.
 */
#include "game/Config/ToiletConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ToiletConfig& config) {
    RecordReader reader(json, "ToiletConfig");
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress);
    reader.Read("PurchaseProgressReward", config.PurchaseProgressReward);
    reader.Read("StayFee", config.StayFee);
    reader.Read("StayDuration", config.StayDuration);
    reader.Finish();
}

}  // namespace Game::Config
