/*
 * Stands between the game and one owned ad provider. Calls go out through Guarded, and the
 * provider's events come back to the handlers here, which count and pass them on. Initialize must
 * run first, and loading waits until the provider reports that it is ready.
 */
#include "game/Managers/Ads/AdsManager.h"

#include <exception>
#include <string>

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Timer.h"
#include "game/Logger/Log.h"
#include "game/Managers/Ads/AdUnits.h"
#include "game/Managers/Ads/FakeAdsProxy.h"
#include "game/Managers/Ads/NetworkAdsProxy.h"

namespace Game::Managers::Ads {

using Logger::Log;

AdsManager::~AdsManager() = default;

template <class Operation>
void AdsManager::Guarded(Operation operation) {
    // Without a provider the operation is skipped, so requests made before Initialize or after
    // Dispose reach nobody. Only exceptions derived from std::exception are caught.
    if (!_adsProxy) return;
    try {
        operation(*_adsProxy);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void AdsManager::Initialize(bool isNoAds, const Config::GameConfig& config) {
    Initialize(isNoAds, MakeProxy(config));
}

void AdsManager::Initialize(bool isNoAds, std::unique_ptr<BaseAdsProxy> proxy) {
    // A second start shuts the previous provider down first, so its events no longer arrive here.
    if (_adsProxy) Dispose();
    _isNoAds = isNoAds;
    _adsProxy = std::move(proxy);
    // Subscribed before the provider starts, since one that reports INITIALIZED from within its
    // Initialize would otherwise go unheard. `proxy` must not be null.
    _adsProxy->ON_REWARDED_WATCHED.Add({this, &AdsManager::OnRewardedWatched});
    _adsProxy->ON_INTERSTITIAL_WATCHED.Add({this, &AdsManager::OnInterstitialWatched});
    _adsProxy->ON_INTERSTITIAL_SHOW.Add({this, &AdsManager::OnInterstitialShow});
    _adsProxy->INITIALIZED.Add({this, &AdsManager::OnInitialized});
    Guarded([](BaseAdsProxy& proxy) { proxy.Initialize(); });
}

std::unique_ptr<BaseAdsProxy> AdsManager::MakeProxy(const Config::GameConfig& config) {
    if (config.AdsProvider == Config::AdsProviderType::Network) {
        try {
            const std::string file = "AdsSettings.json";
            const AdUnits units =
                AdUnits::FromSettings(_runtime->GetResources().LoadRecord("AdsSettings"),
                                      _runtime->GetDevice().Platform(), file);
            // The callback holds `this`, so the provider must not outlive the manager that owns
            // it.
            return std::make_unique<NetworkAdsProxy>(*_timer, _runtime->GetAdNetwork(), units,
                                                     [this](bool paused) { Pause(paused); });
        } catch (const std::exception& error) {
            // Play goes on without the network; the fake provider keeps the rewards reachable.
            Log::Exception(error);
            Log::Error("The ad network cannot be used; ads are simulated for this run");
        }
    }
    return std::make_unique<FakeAdsProxy>(*_timer);
}

void AdsManager::OnInitialized() {
    // The three loads share one guarded call: if the first throws, the other two are not
    // requested, yet ShowBanner still runs. The banner is loaded even with ads off; only showing
    // it depends on the switch.
    Guarded([](BaseAdsProxy& proxy) {
        proxy.LoadRewarded();
        proxy.LoadInterstitial();
        proxy.LoadBanner();
    });
    ShowBanner();
}

void AdsManager::ShowInterstitial() {
    if (_isNoAds) return;
    Guarded([](BaseAdsProxy& proxy) { proxy.ShowInterstitial(); });
}

void AdsManager::ShowRewarded() {
    Guarded([](BaseAdsProxy& proxy) { proxy.ShowRewarded(); });
}

void AdsManager::ShowBanner() {
    if (_isNoAds) return;
    Guarded([](BaseAdsProxy& proxy) { proxy.ShowBanner(); });
}

void AdsManager::HideBanner() {
    Guarded([](BaseAdsProxy& proxy) { proxy.HideBanner(); });
}

void AdsManager::SetNoAds() {
    // Set before hiding, so a provider that becomes ready later finds the switch on and its banner
    // is not shown.
    _isNoAds = true;
    HideBanner();
}

void AdsManager::OnRewardedWatched() {
    Log::Info("Rewarded watched");
    // Counted before the event, so a listener that reads RewardedWatched sees this ad included.
    ++_rewardedWatched;
    ON_REWARDED_WATCHED.Invoke();
}

void AdsManager::OnInterstitialWatched() {
    Log::Info("Interstitial watched");
    ++_interstitialsWatched;
    ON_INTERSTITIAL_WATCHED.Invoke();
}

void AdsManager::OnInterstitialShow() {
    Log::Info("Interstitial show");
    ON_INTERSTITIAL_SHOW.Invoke();
}

void AdsManager::Pause(bool paused) {
    // A full-screen ad stops the game's clock and the world; both come back as they were.
    if (paused) {
        // The two scales are kept apart because they can differ: a timer at 2 and a runtime at 1
        // both go to 0, then return to 2 and 1.
        _timeScaleBeforePause = _timer->TimeScale();
        _runtimeScaleBeforePause = _runtime->TimeScale();
        _timer->SetTimeScale(0.0f);
        _runtime->SetTimeScale(0.0f);
    } else {
        _timer->SetTimeScale(_timeScaleBeforePause);
        _runtime->SetTimeScale(_runtimeScaleBeforePause);
    }
}

// The banner is unloaded while the provider still works, and the handlers are removed before it is
// disposed, so events raised during its shutdown do not reach the game. Clearing the pointer last
// makes a repeated call return at once. The counters and the no-ads switch are kept.
void AdsManager::Dispose() {
    if (!_adsProxy) return;
    Guarded([](BaseAdsProxy& proxy) { proxy.UnloadBanner(); });
    _adsProxy->ON_REWARDED_WATCHED.Remove({this, &AdsManager::OnRewardedWatched});
    _adsProxy->ON_INTERSTITIAL_WATCHED.Remove({this, &AdsManager::OnInterstitialWatched});
    _adsProxy->ON_INTERSTITIAL_SHOW.Remove({this, &AdsManager::OnInterstitialShow});
    _adsProxy->INITIALIZED.Remove({this, &AdsManager::OnInitialized});
    Guarded([](BaseAdsProxy& proxy) { proxy.Dispose(); });
    _adsProxy.reset();
}

}  // namespace Game::Managers::Ads
