/*
 * Copies the condition through its base type, so the copy keeps its concrete class.
 */
#include "game/Config/PlayerConfig/FreeConditionConfig.h"

namespace Game::Config::PlayerConfig {

std::unique_ptr<UnlockConditionConfig> FreeConditionConfig::Clone() const {
    return std::make_unique<FreeConditionConfig>(*this);
}

}  // namespace Game::Config::PlayerConfig
