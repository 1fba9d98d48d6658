#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Ads/AdFormat.h"
#include "engine/Core/Signal.h"

namespace Engine::Ads {

// A loaded interstitial or rewarded ad. Its events arrive on the game thread, between frames.
class FullScreenAd {
public:
    using RewardCallback = std::function<void(double amount, const std::string& type)>;

    virtual ~FullScreenAd() = default;

    virtual AdFormat Format() const = 0;
    virtual const std::string& UnitId() const = 0;
    // Loaded, not shown yet, not destroyed, and nothing else on screen.
    virtual bool CanShow() const = 0;
    // Shows the ad full screen. A rewarded ad calls `onReward` once it has been watched to the end;
    // an interstitial ignores it. An ad that cannot be shown raises ON_FAILED_TO_OPEN.
    virtual void Show(RewardCallback onReward) = 0;
    // Takes the ad off the screen if it is there; no event of it is raised afterwards.
    virtual void Destroy() = 0;
    // What the network answered to the load, as text for the log.
    virtual std::string ResponseInfo() const = 0;

    Core::Signal<std::int64_t, std::string> ON_PAID;  // value in micro-units, currency code
    Core::Signal<> ON_IMPRESSION;
    Core::Signal<> ON_CLICKED;
    Core::Signal<> ON_OPENED;
    Core::Signal<> ON_CLOSED;
    Core::Signal<std::string> ON_FAILED_TO_OPEN;  // error text
};

}  // namespace Engine::Ads
