#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class Resources;
}

namespace Pelk_SDK::Script {

// The publisher's settings (the record "PublisherSettings"): its ad units, production and test, and
// the admin menu's access code. A release replaces them; none of them is written in the code. An
// empty unit switches that ad off; an empty access code approves nothing.
struct PublisherSettings {
    std::string FixedBanner;
    std::string AdaptiveBanner;
    std::string Interstitial;
    std::string Rewarded;
    std::string FixedBannerTest;
    std::string AdaptiveBannerTest;
    std::string InterstitialTest;
    std::string RewardedTest;
    std::string AccessCode;

    // Reads the members present. Throws Engine::Scene::SceneLoadError naming `file` and the field
    // for a member that is not text.
    static PublisherSettings FromJson(const nlohmann::json& record, const std::string& file);
    // The shipped record; a missing or broken file gives one error line (not repeated for the same
    // fault) and empty settings.
    static PublisherSettings Load(const Engine::Resources& resources);
};

}  // namespace Pelk_SDK::Script
