#pragma once

#include <string_view>

#include "game/Managers/Ads/BaseAdsProxy.h"

namespace Game::Managers::Ads {

// Shows nothing: every ad counts as watched at once. Never initialized, so no banner and no
// preloading.
class FakeAdsProxy final : public BaseAdsProxy {
public:
    static constexpr std::string_view _fakeInterstitialId = "fake_keyInterstitial";
    static constexpr std::string_view _fakeRewardedId = "fake_keyRewarded";

    using BaseAdsProxy::BaseAdsProxy;

    void LoadRewarded() override {}
    void ShowRewarded() override;
    void OnPostTick() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial() override;
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void UnloadBanner() override {}
    std::string_view Name() const override { return "fake"; }
};

}  // namespace Game::Managers::Ads
