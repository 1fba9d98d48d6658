/*
 * Hooks the proxy to the timer's POST_TICK from Initialize until Dispose; the same object and
 * method pair must be given to both calls.
 */
#include "game/Managers/Ads/BaseAdsProxy.h"

#include "game/Core/Timer.h"

namespace Game::Managers::Ads {

void BaseAdsProxy::Initialize() {
    _timer->POST_TICK.Add({this, &BaseAdsProxy::PostTick});
}

void BaseAdsProxy::Dispose() {
    _timer->POST_TICK.Remove({this, &BaseAdsProxy::PostTick});
}

}  // namespace Game::Managers::Ads
