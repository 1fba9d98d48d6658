/*
 * Copies an ads condition with its WatchAdsTimes, so each owner has its own.
 */
#include "game/Config/PlayerConfig/WatchAdsConditionConfig.h"

namespace Game::Config::PlayerConfig {

std::unique_ptr<UnlockConditionConfig> WatchAdsConditionConfig::Clone() const {
    return std::make_unique<WatchAdsConditionConfig>(*this);
}

}  // namespace Game::Config::PlayerConfig
