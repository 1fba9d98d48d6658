#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Game::Managers::Ads {

// The ad-unit identifiers the network provider asks for. They are settings (the record
// "AdsSettings", member "Units"), which a release replaces; an empty one switches that kind off.
struct AdUnits {
    std::string Interstitial;
    std::string Banner;
    std::string Rewarded;

    // The "Android" entry on Android, the "Other" entry on any other platform. A missing entry
    // gives empty identifiers. Throws Engine::Scene::SceneLoadError naming `file` and the field for
    // an identifier that is not text.
    static AdUnits FromSettings(const nlohmann::json& record, std::string_view platform, const std::string& file);
};

}  // namespace Game::Managers::Ads
