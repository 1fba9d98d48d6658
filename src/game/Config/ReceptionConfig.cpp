/*
 * Reads the reception's levels and throws if there are none afterwards, so for a fresh config an
 * absent list fails like an empty one.
 */
#include "game/Config/ReceptionConfig.h"

#include "game/Config/RecordReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, ReceptionConfig& config) {
    RecordReader reader(json, "ReceptionConfig");
    reader.Read("Lvls", config.Lvls);
    if (config.Lvls.empty()) reader.Fail("Lvls", "expected at least one level");
    reader.Finish();
}

}  // namespace Game::Config
