/*
 * Copies a hotel condition together with its HotelIndex, through the base type's Clone.
 */
#include "game/Config/PlayerConfig/HotelPurchaseConditionConfig.h"

namespace Game::Config::PlayerConfig {

std::unique_ptr<UnlockConditionConfig> HotelPurchaseConditionConfig::Clone() const {
    return std::make_unique<HotelPurchaseConditionConfig>(*this);
}

}  // namespace Game::Config::PlayerConfig
