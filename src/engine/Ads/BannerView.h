#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Signal.h"

namespace Engine::Ads {

// A banner of the standard size anchored at the bottom of the screen. Loading is asynchronous; its
// result and events arrive on the game thread, between frames.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Off the screen for good; the view does nothing afterwards.
    virtual void Destroy() = 0;

    Core::Signal<> ON_LOADED;
    Core::Signal<std::string> ON_FAILED_TO_LOAD;      // error text
    Core::Signal<std::int64_t, std::string> ON_PAID;  // value in micro-units, currency code
    Core::Signal<> ON_IMPRESSION;
    Core::Signal<> ON_CLICKED;
};

}  // namespace Engine::Ads
