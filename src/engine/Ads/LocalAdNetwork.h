#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ads/AdNetwork.h"
#include "engine/Ads/LocalAdNetworkSettings.h"
#include "engine/Core/Random.h"

namespace Engine::Ads {

// A network on this machine that serves house ads: a load finds an ad by the fill rate after a
// random delay, a shown ad stays on the screen for its seconds, and every result comes back from
// Update on the game thread. Seeded, so a run with the same seed sees the same ads.
// The network outlives the ads and banners it gave out; those left over when it goes do nothing.
class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork(LocalAdNetworkSettings settings, std::uint64_t seed);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;
    void Update(float deltaSeconds) override;
    const ShownAd* Shown() const override;
    bool CloseShown() override;
    void ClickShown() override;
    const HouseAd* VisibleBanner() const override;

    const LocalAdNetworkSettings& Settings() const { return settings_; }
    LocalAdNetworkSettings& Settings() { return settings_; }

private:
    class LocalFullScreenAd;
    class LocalBanner;
    struct Posted {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };
    struct Showing {
        std::uint64_t adId;
        ShownAd info;
        FullScreenAd::RewardCallback onReward;
        bool rewarded = false;
        bool closing = false;
    };

    // Runs `run` from the first Update at least `delay` seconds from now, never before the next one.
    void Post(double delay, std::function<void()> run);
    bool Fills();
    float LoadDelay();
    HouseAd PickHouseAd();
    LocalFullScreenAd* FindAd(std::uint64_t id) const;
    LocalBanner* FindBanner(std::uint64_t id) const;
    void Close();

    LocalAdNetworkSettings settings_;
    Core::Random random_;
    double now_ = 0.0;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<Posted> posted_;
    std::optional<Showing> showing_;
    std::vector<LocalFullScreenAd*> ads_;
    std::vector<LocalBanner*> banners_;
};

}  // namespace Engine::Ads
