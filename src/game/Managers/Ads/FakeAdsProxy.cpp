/*
 * Logs a fixed id and raises the watched event inside the Show call itself, so subscribers run
 * before it returns.
 */
#include "game/Managers/Ads/FakeAdsProxy.h"

#include <string>

#include "game/Logger/Log.h"

namespace Game::Managers::Ads {

void FakeAdsProxy::ShowRewarded() {
    Logger::Log::Info("Show ad " + std::string(_fakeRewardedId));
    ON_REWARDED_WATCHED.Invoke();
}

void FakeAdsProxy::ShowInterstitial() {
    Logger::Log::Info("Show ad " + std::string(_fakeInterstitialId));
    ON_INTERSTITIAL_WATCHED.Invoke();
}

}  // namespace Game::Managers::Ads
