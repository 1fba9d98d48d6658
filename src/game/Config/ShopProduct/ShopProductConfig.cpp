/*
 * Reads the base shop product. ReadFields stops short of Finish, since a derived record passes its
 * own reader and still has members of its own to read.
 */
#include "game/Config/ShopProduct/ShopProductConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config::ShopProduct {

void ReadFields(RecordReader& reader, ShopProductConfig& config) {
    reader.Read("ID", config.ID);
    reader.Read("Title", config.Title);
    reader.Read("Reward", config.Reward);
}

void from_json(const nlohmann::json& json, ShopProductConfig& config) {
    RecordReader reader(json, "ShopProductConfig");
    ReadFields(reader, config);
    reader.Finish();
}

}  // namespace Game::Config::ShopProduct
