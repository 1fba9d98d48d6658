/*
 * Keeps one interstitial, one rewarded ad and one banner in step with the ad network. LoadRewarded
 * and LoadInterstitial just write a due time; the timer's tick hands due units to the network,
 * whose answer either becomes the held ad or a new due time. Showing pauses play, and closing
 * resumes it, raises the watched event and schedules the next load. Initialize has to run first,
 * since it sets the unit ids and subscribes to the tick.
 */
#include "game/Managers/Ads/NetworkAdsProxy.h"

#include <exception>
#include <sstream>
#include <vector>

#include "game/Core/Timer.h"
#include "game/Logger/Log.h"

namespace Game::Managers::Ads {

using Engine::Ads::AdFormat;
using Logger::Log;

namespace {

// Stream formatting keeps the log short: 2.5f gives "2.5", where std::to_string would give
// "2.500000".
std::string Decimal(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

// The public ids stay empty until Initialize copies them from the units, and a load asked for
// before that returns without doing anything.
NetworkAdsProxy::NetworkAdsProxy(Core::Timer& timer, Engine::Ads::AdNetwork& network, AdUnits units,
                                 PauseHook pause)
    : BaseAdsProxy(timer), _network(&network), _units(std::move(units)), _pause(std::move(pause)) {}

// Members go in reverse order of declaration, so _alive expires first, before the ads, the logs
// and the maps are destroyed.
NetworkAdsProxy::~NetworkAdsProxy() = default;

void NetworkAdsProxy::Initialize() {
    BaseAdsProxy::Initialize();
    InterstitialID = _units.Interstitial;
    BannerID = _units.Banner;
    RewardedID = _units.Rewarded;
    // Held weakly: a shared copy inside the callback would keep the flag alive, and the check
    // would never see it expire. It expires with the proxy's destruction, not with Dispose.
    std::weak_ptr<char> alive = _alive;
    _network->Initialize([this, alive] {
        if (alive.expired()) return;
        INITIALIZED.Invoke();
    });
}

// Due times stay in the maps, but without the tick nothing acts on them.
void NetworkAdsProxy::Dispose() {
    // Held ads stay; a paused game is let go, since nothing here will close the ad's pause now.
    BaseAdsProxy::Dispose();
    SetPaused(false);
}

void NetworkAdsProxy::LoadRewarded() {
    if (RewardedID.empty()) return;
    // Due now, so the next tick starts the load. It also overwrites a waiting retry: with a retry
    // due at 12, a call at 11 moves it to 11.
    _rewardedReloadTimeMap[RewardedID] = _timer->Time();
}

void NetworkAdsProxy::LoadInterstitial() {
    if (InterstitialID.empty()) return;
    _interstitialReloadTimeMap[InterstitialID] = _timer->Time();
}

void NetworkAdsProxy::OnPostTick() {
    if (_rewardedReloadTimeMap.empty() && _interstitialReloadTimeMap.empty()) return;
    // A throw in the rewarded pass skips the interstitial pass for this tick; the interstitial due
    // times stay in their map for the next one.
    try {
        LoadDue(_rewardedReloadTimeMap, _rewardedAd, AdFormat::Rewarded);
        LoadDue(_interstitialReloadTimeMap, _interstitialAd, AdFormat::Interstitial);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void NetworkAdsProxy::LoadDue(std::map<std::string, float>& map, Ad& held, AdFormat format) {
    const float now = _timer->Time();
    // The units are copied first because the loop erases from the map, and a load answered at once
    // writes to it through OnLoaded. A unit put back that way waits for a later tick.
    std::vector<std::string> keys;
    for (const auto& [unit, due] : map) keys.push_back(unit);
    for (const std::string& unit : keys) {
        const auto entry = map.find(unit);
        // A unit due at 12 is skipped at 11.9 and loaded at 12.
        if (entry == map.end() || entry->second > now) continue;
        // Erased before Load: done afterwards, it could wipe the retry time that a failure
        // answered during the call has just written.
        map.erase(entry);
        // The old ad goes before the new one is asked for, so until the answer arrives the Show
        // method finds no ad and logs that it is not ready.
        if (held) {
            held->Destroy();
            held.reset();
        }
        Log::Info(std::string(format == AdFormat::Rewarded ? "Loading rewarded ad. " : "Loading interstitial ad. ") +
                  Decimal(now));
        std::weak_ptr<char> alive = _alive;
        _network->Load(format, unit, [this, alive, format, unit](Ad ad, const std::string& error) {
            if (alive.expired()) return;
            OnLoaded(format, unit, std::move(ad), error);
        });
    }
}

void NetworkAdsProxy::OnLoaded(AdFormat format, const std::string& unitId, Ad ad, const std::string& error) {
    const bool rewarded = format == AdFormat::Rewarded;
    // An ad that arrives together with an error text counts as failed too. With kReloadDuration at
    // 2, a failure at time 10 makes the unit due at 12.
    if (!ad || !error.empty()) {
        // A load that finds no ad is an everyday outcome of a network, not a fault of the game: a
        // warning, and the unit is tried again.
        Log::Warning(std::string(rewarded ? "Rewarded ad failed to load an ad with error : "
                                          : "Interstitial ad failed to load an ad with error : ") +
                     (error.empty() ? "no ad" : error));
        (rewarded ? _rewardedReloadTimeMap : _interstitialReloadTimeMap)[unitId] = _timer->Time() + kReloadDuration;
        return;
    }
    Log::Info(std::string(rewarded ? "Rewarded ad loaded with response : " : "Interstitial ad loaded with response : ") +
              ad->ResponseInfo());
    // One slot per format, whatever the unit: a newly loaded ad replaces the one held there.
    Ad& held = rewarded ? _rewardedAd : _interstitialAd;
    if (held) held->Destroy();
    held = std::move(ad);
    if (rewarded) {
        // Each loaded ad is a new object with its own events, so the log and the handlers are
        // attached anew every time.
        _rewardedLog.Attach(*held);
        held->ON_FAILED_TO_OPEN.Add({this, &NetworkAdsProxy::OnRewardedFailedToOpen});
        held->ON_CLOSED.Add({this, &NetworkAdsProxy::OnRewardedClosed});
    } else {
        _interstitialLog.Attach(*held);
        held->ON_FAILED_TO_OPEN.Add({this, &NetworkAdsProxy::OnInterstitialFailedToOpen});
        held->ON_CLOSED.Add({this, &NetworkAdsProxy::OnInterstitialClosed});
    }
}

void NetworkAdsProxy::ShowInterstitial() {
    if (!_interstitialAd || !_interstitialAd->CanShow()) {
        Log::Warning("Interstitial ad is not ready yet.");
        return;
    }
    Log::Info("Showing interstitial ad.");
    ON_INTERSTITIAL_SHOW.Invoke();
    // Paused before Show: if the ad fails or closes during the call, its handler must find _paused
    // set, or its resume would be ignored and the pause would then stay.
    SetPaused(true);
    _interstitialAd->Show(nullptr);
}

void NetworkAdsProxy::ShowRewarded() {
    if (!_rewardedAd || !_rewardedAd->CanShow()) {
        Log::Warning("Rewarded ad is not ready yet.");
        return;
    }
    Log::Info("Showing rewarded ad.");
    SetPaused(true);
    // Only noted: the reward is paid when the ad closes.
    _rewardedAd->Show([](double amount, const std::string& type) {
        std::ostringstream line;
        line << "Rewarded ad granted a reward: " << amount << " " << type;
        Log::Info(line.str());
    });
}

void NetworkAdsProxy::LoadBanner() {
    if (BannerID.empty()) return;
    // The view is reused until UnloadBanner drops it, so repeated loads go to the same banner.
    if (!_bannerView) _bannerView = _network->CreateBanner(BannerID);
    Log::Info("Loading banner.");
    _bannerView->Load();
    // Leaves the banner hidden until ShowBanner, even if it was showing before this load.
    HideBanner();
}

void NetworkAdsProxy::ShowBanner() {
    if (!_bannerView) return;
    Log::Info("Show banner.");
    _bannerView->Show();
}

void NetworkAdsProxy::HideBanner() {
    if (!_bannerView) return;
    Log::Info("Hide banner.");
    _bannerView->Hide();
}

void NetworkAdsProxy::UnloadBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner.");
    _bannerView->Destroy();
    // With the view gone, ShowBanner and HideBanner do nothing until LoadBanner makes a new one.
    _bannerView.reset();
}

void NetworkAdsProxy::SetPaused(bool paused) {
    // The hook hears changes alone: Dispose with no ad open asks for false while _paused is
    // already false, and nothing is called.
    if (paused == _paused) return;
    _paused = paused;
    if (_pause) _pause(paused);
}

// Lets the closed handlers go on to schedule the next load; an exception escaping here would leave
// the unit without a due time.
void NetworkAdsProxy::RaiseWatched(Core::Observer::OneListener<>& event) {
    try {
        event.Invoke();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// Play resumes, but no watched event is raised for an ad that did not open.
void NetworkAdsProxy::OnInterstitialFailedToOpen(std::string error) {
    Log::Warning("Interstitial ad failed to open full screen content with error : " + error);
    SetPaused(false);
}
void NetworkAdsProxy::OnInterstitialClosed() {
    Log::Info("Interstitial ad full screen content closed.");
    // Play resumes before the subscribers run, so they already act on an unpaused game.
    SetPaused(false);
    RaiseWatched(ON_INTERSTITIAL_WATCHED);
    // This runs inside the ad's own ON_CLOSED. The call just sets a due time, so the ad is
    // destroyed on a later tick and not under its running event.
    LoadInterstitial();
}

void NetworkAdsProxy::OnRewardedFailedToOpen(std::string error) {
    Log::Warning("Rewarded ad failed to open full screen content with error : " + error);
    SetPaused(false);
}
void NetworkAdsProxy::OnRewardedClosed() {
    Log::Info("Rewarded ad full screen content closed.");
    SetPaused(false);
    RaiseWatched(ON_REWARDED_WATCHED);
    // Scheduled, not loaded, for the same reason as in OnInterstitialClosed.
    LoadRewarded();
}

}  // namespace Game::Managers::Ads
