/*
 * Fills one attribute record; the Type read here becomes its key in AttributesMap, so two records
 * of one type leave only the later.
 */
#include "game/Config/PlayerConfig/AttributeConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config::PlayerConfig {

void from_json(const nlohmann::json& json, AttributeConfig& config) {
    RecordReader reader(json, "AttributeConfig");
    reader.Read("LabelKey", config.LabelKey);
    reader.Read("Type", config.Type);
    reader.Read("Icon", config.Icon);
    reader.Read("NominalValue", config.NominalValue);
    reader.Finish();
}

}  // namespace Game::Config::PlayerConfig
