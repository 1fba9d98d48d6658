#pragma once

#include <string_view>

#include "game/Core/Observer/OneListener.h"

namespace Game::Core {
class Timer;
}

namespace Game::Managers::Ads {

// One ad provider behind the ads manager: loads ads ahead of time and turns the provider's results
// into these events.
class BaseAdsProxy {
public:
    explicit BaseAdsProxy(Core::Timer& timer) : _timer(&timer) {}
    virtual ~BaseAdsProxy() = default;
    BaseAdsProxy(const BaseAdsProxy&) = delete;
    BaseAdsProxy& operator=(const BaseAdsProxy&) = delete;

    // Subscribes OnPostTick to the timer's POST_TICK.
    virtual void Initialize();
    virtual void Dispose();
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded() = 0;
    virtual void OnPostTick() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void UnloadBanner() = 0;

    // For the run's report: "fake" or "network".
    virtual std::string_view Name() const = 0;

    Core::Observer::OneListener<> INITIALIZED;
    Core::Observer::OneListener<> ON_INTERSTITIAL_SHOW;
    Core::Observer::OneListener<> ON_INTERSTITIAL_WATCHED;
    Core::Observer::OneListener<> ON_INTERSTITIAL_LOADED;
    Core::Observer::OneListener<> ON_INTERSTITIAL_FAILED_TO_LOAD;
    Core::Observer::OneListener<> ON_REWARDED_WATCHED;

protected:
    Core::Timer* _timer;

private:
    void PostTick() { OnPostTick(); }
};

}  // namespace Game::Managers::Ads
