/*
 * Picks one platform's ad-unit identifiers out of a settings record.
 */
#include "game/Managers/Ads/AdUnits.h"

#include "engine/Scene/SceneLoadError.h"

namespace Game::Managers::Ads {

AdUnits AdUnits::FromSettings(const nlohmann::json& record, std::string_view platform, const std::string& file) {
    AdUnits units;
    const std::string entry = platform == "Android" ? "Android" : "Other";
    // The order matters: each level is known to be an object before it is searched, and the entry
    // is known to exist before the const lookup below, which must not meet a missing key.
    if (!record.is_object() || !record.contains("Units") || !record["Units"].is_object() ||
        !record["Units"].contains(entry))
        return units;
    const nlohmann::json& table = record["Units"][entry];
    const std::string object = "Units/" + entry;
    if (!table.is_object()) throw Engine::Scene::SceneLoadError(file, object, "", "is not an object");
    auto read = [&](const char* name, std::string& out) {
        const auto it = table.find(name);
        if (it == table.end()) return;
        // An absent name keeps its empty text, but a present null or number throws.
        if (!it->is_string()) throw Engine::Scene::SceneLoadError(file, object, name, "is not text");
        out = it->get<std::string>();
    };
    read("Interstitial", units.Interstitial);
    read("Banner", units.Banner);
    read("Rewarded", units.Rewarded);
    return units;
}

}  // namespace Game::Managers::Ads
