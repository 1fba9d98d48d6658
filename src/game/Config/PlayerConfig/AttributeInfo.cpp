/*
 * Fills one character's bonus from JSON: which attribute it concerns and how much it adds to the
 * nominal value.
 */
#include "game/Config/PlayerConfig/AttributeInfo.h"

#include "game/Config/RecordReader.h"

namespace Game::Config::PlayerConfig {

void from_json(const nlohmann::json& json, AttributeInfo& config) {
    RecordReader reader(json, "AttributeInfo");
    reader.Read("Type", config.Type);
    reader.Read("AddValue", config.AddValue);
    reader.Finish();
}

}  // namespace Game::Config::PlayerConfig
