/*
 * Reads a cleaner's record through the same staff reader that loaders use.
 */
#include "game/Config/CleanerConfig.h"

#include "game/Config/StaffConfigReader.h"

namespace Game::Config {

void from_json(const nlohmann::json& json, CleanerConfig& config) { ReadStaffConfig(json, config, "CleanerConfig"); }

}  // namespace Game::Config
