#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Ads/AdFormat.h"
#include "engine/Ads/BannerView.h"
#include "engine/Ads/FullScreenAd.h"
#include "engine/Ads/HouseAd.h"

namespace Engine::Ads {

// What is on the screen for the front end to draw, while a full-screen ad shows.
struct ShownAd {
    AdFormat Format = AdFormat::Interstitial;
    std::string UnitId;
    HouseAd Ad;
    float Seconds = 0.0f;    // how long it runs
    float Remaining = 0.0f;  // until it may be closed
    bool Closable() const { return Remaining <= 0.0f; }
};

// The ad network the game's network provider talks to. Every callback and event arrives on the
// game thread, from Update, never inside the call that asked for it.
class AdNetwork {
public:
    // The ad, or none and an error text.
    using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    // format is Interstitial or Rewarded.
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;

    // Called once per frame with the frame's unscaled seconds: delivers what is due.
    virtual void Update(float deltaSeconds) = 0;

    // The full-screen ad on the screen, or nullptr.
    virtual const ShownAd* Shown() const = 0;
    // The player closes the shown ad; false (nothing happens) while it may not be closed yet.
    virtual bool CloseShown() = 0;
    virtual void ClickShown() = 0;
    // The banner on the screen, or nullptr.
    virtual const HouseAd* VisibleBanner() const = 0;
};

}  // namespace Engine::Ads
