/*
 * Reads a shop product with its waiting times: base members first, then its own, through one
 * reader, so that Finish accepts both groups. An absent schedule leaves its list as it was.
 */
#include "game/Config/ShopProduct/ShopProductWithScenarioConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config::ShopProduct {

void from_json(const nlohmann::json& json, ShopProductWithScenarioConfig& config) {
    RecordReader reader(json, "ShopProductWithScenarioConfig");
    ReadFields(reader, static_cast<ShopProductConfig&>(config));
    reader.Read("Amount", config.Amount);
    reader.Read("Scenario", config.Scenario);
    reader.Read("ScenarioDebug", config.ScenarioDebug);
    reader.Finish();
}

}  // namespace Game::Config::ShopProduct
