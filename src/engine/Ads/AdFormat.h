/*
 * Names the ad formats and turns them into static text.
 */
#pragma once

#include <string_view>

namespace Engine::Ads {

enum class AdFormat { Banner, Interstitial, Rewarded };

std::string_view ToString(AdFormat format);

}  // namespace Engine::Ads
