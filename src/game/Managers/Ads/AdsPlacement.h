#pragma once

namespace Game::Managers::Ads {

// The places that offer ads. No operation takes one yet.
enum class AdsPlacement {
    Default = 0,
    CashForAds = 1,
    CashForAdsEquipmentHud = 2,
    EquipmentForAds = 3,
};

}  // namespace Game::Managers::Ads
