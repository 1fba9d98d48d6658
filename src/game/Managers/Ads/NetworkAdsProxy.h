#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ads/AdNetwork.h"
#include "engine/Ads/FullScreenAdLog.h"
#include "game/Managers/Ads/AdUnits.h"
#include "game/Managers/Ads/BaseAdsProxy.h"

namespace Game::Managers::Ads {

// The provider that drives the ad network: loads interstitial and rewarded ads ahead of time (a
// due time per ad unit, tried after every frame once due, again 2 s after a failed load, without
// limit), shows them, and relays their closing as watched. The banner is made once and then
// shown or hidden. Play is paused while one of its full-screen ads is on the screen.
class NetworkAdsProxy final : public BaseAdsProxy {
public:
    static constexpr float kReloadDuration = 2.0f;
    // Pauses (true) and resumes (false) play around a full-screen ad.
    using PauseHook = std::function<void(bool paused)>;

    NetworkAdsProxy(Core::Timer& timer, Engine::Ads::AdNetwork& network, AdUnits units, PauseHook pause = {});
    ~NetworkAdsProxy() override;

    void Initialize() override;
    void Dispose() override;
    void LoadRewarded() override;
    void ShowRewarded() override;
    void OnPostTick() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void UnloadBanner() override;
    std::string_view Name() const override { return "network"; }

    // Chosen in Initialize from the units given.
    std::string InterstitialID;
    std::string BannerID;
    std::string RewardedID;

    // Ad unit -> game time at which it is to be loaded.
    const std::map<std::string, float>& RewardedReloadTimeMap() const { return _rewardedReloadTimeMap; }
    const std::map<std::string, float>& InterstitialReloadTimeMap() const { return _interstitialReloadTimeMap; }
    bool HasRewarded() const { return _rewardedAd != nullptr; }
    bool HasInterstitial() const { return _interstitialAd != nullptr; }
    bool HasBanner() const { return _bannerView != nullptr; }

private:
    using Ad = std::unique_ptr<Engine::Ads::FullScreenAd>;

    void LoadDue(std::map<std::string, float>& map, Ad& held, Engine::Ads::AdFormat format);
    void OnLoaded(Engine::Ads::AdFormat format, const std::string& unitId, Ad ad, const std::string& error);
    void SetPaused(bool paused);
    // Raises a watched event; what a subscriber throws is logged and goes no further.
    void RaiseWatched(Core::Observer::OneListener<>& event);

    void OnInterstitialFailedToOpen(std::string error);
    void OnInterstitialClosed();
    void OnRewardedFailedToOpen(std::string error);
    void OnRewardedClosed();

    Engine::Ads::AdNetwork* _network;
    AdUnits _units;
    PauseHook _pause;
    bool _paused = false;
    std::map<std::string, float> _rewardedReloadTimeMap;
    std::map<std::string, float> _interstitialReloadTimeMap;
    std::unique_ptr<Engine::Ads::BannerView> _bannerView;
    // Before the ads, which they listen to, so that they outlive them.
    Engine::Ads::FullScreenAdLog _interstitialLog{"Interstitial"};
    Engine::Ads::FullScreenAdLog _rewardedLog{"Rewarded"};
    Ad _interstitialAd;
    Ad _rewardedAd;
    // The network's callbacks may come after this proxy has gone; they check this first.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace Game::Managers::Ads
