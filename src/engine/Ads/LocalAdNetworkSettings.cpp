/*
 * Builds the ad settings by laying the values of a JSON object over the defaults. FromJson uses
 * one Reader for the top object and another for each entry of the HouseAds list. An absent member
 * leaves its target alone, and the first bad value throws, so a caller gets complete settings or
 * none. Range checks look at the value after the read, so defaults pass through them too.
 */
#include "engine/Ads/LocalAdNetworkSettings.h"

#include "engine/Scene/SceneLoadError.h"

namespace Engine::Ads {

namespace {

// Keeps references to the JSON and the file name, so it must not outlive either; the object path
// is its own copy, since FromJson passes a temporary.
class Reader {
public:
    Reader(const nlohmann::json& json, const std::string& file, std::string object = {})
        : json_(json), file_(file), object_(std::move(object)) {
        if (!json_.is_object()) throw Error("", "is not an object");
    }

    template <class T>
    void Read(const char* name, T& out) {
        const auto it = json_.find(name);
        // An explicit null is found, so it does not count as absent: its conversion to a number or
        // text throws and is reported as a wrong type.
        if (it == json_.end()) return;
        try {
            out = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            throw Error(name, "has the wrong type");
        }
    }
    void ReadSeconds(const char* name, float& out) {
        Read(name, out);
        // Written as a negation so that NaN, which fails the comparison, is refused as well.
        if (!(out >= 0.0f)) throw Error(name, "must be 0 or more seconds");
    }
    Scene::SceneLoadError Error(const std::string& field, const std::string& problem) const {
        return Scene::SceneLoadError(file_, object_, field, problem);
    }

private:
    const nlohmann::json& json_;
    const std::string& file_;
    std::string object_;
};

}  // namespace

LocalAdNetworkSettings LocalAdNetworkSettings::FromJson(const nlohmann::json& json, const std::string& file) {
    LocalAdNetworkSettings settings;
    Reader reader(json, file);
    reader.Read("FillRate", settings.FillRate);
    if (!(settings.FillRate >= 0.0f && settings.FillRate <= 1.0f))
        throw reader.Error("FillRate", "must be between 0 and 1");
    reader.ReadSeconds("MinLoadSeconds", settings.MinLoadSeconds);
    reader.ReadSeconds("MaxLoadSeconds", settings.MaxLoadSeconds);
    // Compares the merged values: a file that sets only MinLoadSeconds to 3 meets the default
    // maximum of 2 and is refused.
    if (settings.MaxLoadSeconds < settings.MinLoadSeconds)
        throw reader.Error("MaxLoadSeconds", "is below MinLoadSeconds");
    reader.ReadSeconds("InitializeSeconds", settings.InitializeSeconds);
    reader.ReadSeconds("InterstitialSeconds", settings.InterstitialSeconds);
    reader.ReadSeconds("RewardedSeconds", settings.RewardedSeconds);
    reader.ReadSeconds("BannerRefreshSeconds", settings.BannerRefreshSeconds);
    if (settings.BannerRefreshSeconds <= 0.0f) throw reader.Error("BannerRefreshSeconds", "must be above 0");
    reader.Read("RewardAmount", settings.RewardAmount);
    reader.Read("RewardType", settings.RewardType);
    reader.Read("PaidMicros", settings.PaidMicros);
    reader.Read("Currency", settings.Currency);
    const auto ads = json.find("HouseAds");
    if (ads != json.end()) {
        if (!ads->is_array()) throw reader.Error("HouseAds", "is not a list");
        for (std::size_t i = 0; i < ads->size(); ++i) {
            HouseAd ad;
            Reader adReader((*ads)[i], file, "HouseAds[" + std::to_string(i) + "]");
            adReader.Read("Title", ad.Title);
            adReader.Read("Text", ad.Text);
            std::vector<float> colour;
            adReader.Read("Colour", colour);
            // An empty list acts like an absent one: the ad keeps its default colour.
            if (!colour.empty()) {
                if (colour.size() != 3) throw adReader.Error("Colour", "needs three numbers from 0 to 1");
                ad.Colour = {colour[0], colour[1], colour[2]};
            }
            settings.HouseAds.push_back(std::move(ad));
        }
    }
    return settings;
}

}  // namespace Engine::Ads
