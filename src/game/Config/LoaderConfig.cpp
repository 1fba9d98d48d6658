/*
 * Reads a loader's record through the same staff reader that cleaners use.
 */
#include "game/Config/LoaderConfig.h"

#include "game/Config/StaffConfigReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, LoaderConfig& config) { ReadStaffConfig(json, config, "LoaderConfig"); }

}  // namespace Game::Config
