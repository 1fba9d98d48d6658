/*
 * Defines the unlock condition that carries a number of ad views; Type is fixed to WatchAds, and
 * WatchAdsTimes stays 0 when a record omits it.
 */
#pragma once

#include <memory>

#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Config::PlayerConfig {

class WatchAdsConditionConfig : public UnlockConditionConfig {
public:
    WatchAdsConditionConfig() : UnlockConditionConfig(UnlockConditionType::WatchAds) {}
    WatchAdsConditionConfig(const WatchAdsConditionConfig&) = default;

    std::unique_ptr<UnlockConditionConfig> Clone() const override;

    int WatchAdsTimes = 0;  // rewarded ads watched
};

}  // namespace Game::Config::PlayerConfig
