/*
 * Copies a login condition, including its DaysCount, for an owner that holds only the base.
 */
#include "game/Config/PlayerConfig/GameLoginConditionConfig.h"

namespace Game::Config::PlayerConfig {

std::unique_ptr<UnlockConditionConfig> GameLoginConditionConfig::Clone() const {
    return std::make_unique<GameLoginConditionConfig>(*this);
}

}  // namespace Game::Config::PlayerConfig
