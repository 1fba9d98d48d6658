#pragma once

#include <memory>

#include "game/Config/PlayerConfig/UnlockConditionConfig.h"

namespace Game::Config::PlayerConfig {

class HotelPurchaseConditionConfig : public UnlockConditionConfig {
public:
    HotelPurchaseConditionConfig() : UnlockConditionConfig(UnlockConditionType::HotelPurchase) {}
    HotelPurchaseConditionConfig(const HotelPurchaseConditionConfig&) = default;

    std::unique_ptr<UnlockConditionConfig> Clone() const override;

    int HotelIndex = 0;  // unlocked once the elevator to this hotel is bought
};

}  // namespace Game::Config::PlayerConfig
