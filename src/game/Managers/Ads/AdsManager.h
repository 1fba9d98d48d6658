#pragma once

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Timer.h"
#include <memory>
#include <string_view>

#include "game/Core/Inject/IDisposable.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injectable.h"
#include "game/Core/Observer/OneListener.h"
#include "game/Managers/Ads/BaseAdsProxy.h"


namespace Game::Managers::Ads {

// The one door to advertising: a banner at the bottom, interstitial ads between actions and
// rewarded ads asked for by the player, from the provider the configuration names. Results arrive
// only through the events; every failure of the provider is caught and logged.
class AdsManager final : public Core::Inject::Injectable, public Core::Inject::IDisposable {
public:
    AdsManager() = default;
    ~AdsManager() override;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Keeps the no-ads switch, chooses and starts the provider.
    void Initialize(bool isNoAds, const Config::GameConfig& config);
    // Starts with `proxy` instead of the configured provider (tests).
    void Initialize(bool isNoAds, std::unique_ptr<BaseAdsProxy> proxy);
    void ShowInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    // Ads off for the rest of the run (the shop's no-ads reward); rewarded ads still show.
    void SetNoAds();
    void Dispose() override;

    bool IsNoAds() const { return _isNoAds; }
    // "fake" or "network"; empty before Initialize.
    std::string_view ProviderName() const { return _adsProxy ? _adsProxy->Name() : std::string_view(); }
    BaseAdsProxy* Proxy() const { return _adsProxy.get(); }
    // Since start-up, for the run's report.
    int InterstitialsWatched() const { return _interstitialsWatched; }
    int RewardedWatched() const { return _rewardedWatched; }

    Core::Observer::OneListener<> ON_INTERSTITIAL_SHOW;
    Core::Observer::OneListener<> ON_INTERSTITIAL_WATCHED;
    Core::Observer::OneListener<> ON_INTERSTITIAL_LOADED;
    Core::Observer::OneListener<> ON_INTERSTITIAL_FAILED_TO_LOAD;
    Core::Observer::OneListener<> ON_REWARDED_WATCHED;

private:
    std::unique_ptr<BaseAdsProxy> MakeProxy(const Config::GameConfig& config);
    // Runs a provider operation; what it throws is logged and goes no further.
    template <class Operation>
    void Guarded(Operation operation);
    void Pause(bool paused);

    void OnInitialized();
    void OnRewardedWatched();
    void OnInterstitialWatched();
    void OnInterstitialShow();

    Core::Timer* _timer = nullptr;
    Engine::Runtime* _runtime = nullptr;
    BELLHOP_INJECT(Core::Inject::Injectable, &AdsManager::_timer, &AdsManager::_runtime)

    std::unique_ptr<BaseAdsProxy> _adsProxy;
    bool _isNoAds = false;
    int _interstitialsWatched = 0;
    int _rewardedWatched = 0;
    float _timeScaleBeforePause = 1.0f;
    float _runtimeScaleBeforePause = 1.0f;
};

}  // namespace Game::Managers::Ads
