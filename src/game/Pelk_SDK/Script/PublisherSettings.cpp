/*
 * Turns the settings record into a plain struct in two layers: a strict parser that throws on a
 * wrong shape, and a loader that catches standard exceptions from reading or parsing, logs them
 * and answers empty settings. A member that is absent is no fault and leaves its text empty.
 */
#include "game/Pelk_SDK/Script/PublisherSettings.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Resources.h"
#include "engine/Scene/SceneLoadError.h"

namespace Pelk_SDK::Script {

PublisherSettings PublisherSettings::FromJson(const nlohmann::json& record, const std::string& file) {
    PublisherSettings settings;
    if (!record.is_object()) throw Engine::Scene::SceneLoadError(file, "", "", "is not an object");
    // Copies one text member into `out`, leaving it untouched when the name is absent. `object`
    // serves only the error message: a number under AccessCode throws with an empty object name
    // and the field "AccessCode".
    auto read = [&](const nlohmann::json& table, const std::string& object, const char* name, std::string& out) {
        const auto it = table.find(name);
        if (it == table.end()) return;
        if (!it->is_string()) throw Engine::Scene::SceneLoadError(file, object, name, "is not text");
        out = it->get<std::string>();
    };
    if (const auto units = record.find("Units"); units != record.end()) {
        // The JSON library's find answers end() on anything but an object, so without this check a
        // list here would pass as having no units.
        if (!units->is_object()) throw Engine::Scene::SceneLoadError(file, "Units", "", "is not an object");
        read(*units, "Units", "FixedBanner", settings.FixedBanner);
        read(*units, "Units", "AdaptiveBanner", settings.AdaptiveBanner);
        read(*units, "Units", "Interstitial", settings.Interstitial);
        read(*units, "Units", "Rewarded", settings.Rewarded);
        read(*units, "Units", "FixedBannerTest", settings.FixedBannerTest);
        read(*units, "Units", "AdaptiveBannerTest", settings.AdaptiveBannerTest);
        read(*units, "Units", "InterstitialTest", settings.InterstitialTest);
        read(*units, "Units", "RewardedTest", settings.RewardedTest);
    }
    read(record, "", "AccessCode", settings.AccessCode);
    return settings;
}

PublisherSettings PublisherSettings::Load(const Engine::Resources& resources) {
    const std::string file = "PublisherSettings.json";
    try {
        return FromJson(resources.LoadRecord("PublisherSettings"), file);
    } catch (const std::exception& error) {
        // Both publisher components read the file; the fault is told once.
        static std::string lastReported;
        // Only the last message is remembered, so faults A, A, B, A give three lines.
        if (lastReported != error.what()) {
            lastReported = error.what();
            Engine::Core::Log::Error(std::string(error.what()) +
                                     "; the publisher's ads and admin menu are off for this run");
        }
        return {};
    }
}

}  // namespace Pelk_SDK::Script
