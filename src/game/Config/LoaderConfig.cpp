#include "game/Config/LoaderConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, LoaderConfig& config) {
    RecordReader reader(json, "LoaderConfig");
    ReadFields(reader, static_cast<EntityConfig&>(config));
    reader.Read("PricePurchase", config.PricePurchase);
    reader.Read("TargetPurchaseProgress", config.TargetPurchaseProgress);
    reader.Read("Lvls", config.Lvls);
    if (config.Lvls.empty()) reader.Fail("Lvls", "expected at least one level");
    reader.Finish();
}

}  // namespace Game::Config
