/*
 * Turns an ad format into lower-case literal text; a value outside the enumeration yields
 * "unknown".
 */
#include "engine/Ads/AdFormat.h"

namespace Engine::Ads {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "unknown";
}

}  // namespace Engine::Ads
