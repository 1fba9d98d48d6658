#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ads/BannerView.h"
#include "engine/Ads/FullScreenAd.h"
#include "engine/Ads/FullScreenAdLog.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Ref.h"

namespace Engine {
class Runtime;
}
namespace Engine::Ads {
class AdNetwork;
}

namespace Pelk_SDK::Script {

// The publisher's own ads, beside the game's: it starts the ad network after a delay, keeps a banner,
// preloads an interstitial and a rewarded ad and loads each again once it has been shown. Its
// rewarded ad (offered by `shopButton`) pays a fixed 1500 into the wallet of the hotel being
// played. Its units come from the publisher's settings, the test units while "PelkMode" is 1.
// One instance for the run; a second one removes its own object.
class Pelk_AdmobManager : public Engine::Scene::Component {
public:
    static constexpr const char* kPelkModeKey = "PelkMode";
    static constexpr long long kRewardCash = 1500;
    static constexpr float kBannerBackSeconds = 3.5f;

    Pelk_AdmobManager();
    ~Pelk_AdmobManager() override;
    static void Register(Engine::Scene::ComponentRegistry& registry);

    static inline Pelk_AdmobManager* instance = nullptr;

    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void CreateBannerView();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardedAd();
    void ShowRewardedAd();

    const std::string& FixedBannerID() const { return _fixedBannerID; }
    const std::string& AdaptiveBannerID() const { return _adaptiveBannerID; }
    const std::string& InterstitialID() const { return _interstitialID; }
    const std::string& RewardedID() const { return _rewardedID; }
    bool IsInitialized() const { return _initialized; }
    bool HasBanner() const { return _bannerView != nullptr; }
    bool HasInterstitial() const { return _interstitialAd != nullptr; }
    bool HasRewarded() const { return _rewardedAd != nullptr; }

    // Editor values.
    float initDelayTimer = 1.0f;
    bool startBannerWhenInitialized = false;
    bool useAdaptiveBanner = false;
    bool loadInterstitialWhenInitialized = true;
    float loadInterstitialDelayWhenInitialized = 0.0f;
    bool loadRewardedWhenInitialized = true;
    float loadRewardedDelayWhenInitialized = 0.0f;
    // The button that offers the rewarded ad; hidden until one has loaded.
    Engine::Scene::Ref<Engine::Scene::GameObject> shopButton;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Runtime* GetRuntimeOrNull() const;
    Engine::Ads::AdNetwork* Network() const;
    // Runs `action` after `seconds` of game time, from Update.
    void After(float seconds, std::function<void()> action);
    void OnInitialized();
    // The log lines of one kind's load: before it, on a failure (the error follows), on success (the
    // network's answer follows).
    struct LoadLines {
        std::string loading;
        std::string failed;
        std::string loaded;
    };
    // Destroys what `held` holds, then loads an ad of `unit` into it and runs `onLoaded` once it is there.
    void LoadFullScreenAd(Engine::Ads::AdFormat format, const std::string& unit,
                          std::unique_ptr<Engine::Ads::FullScreenAd>& held, const LoadLines& lines,
                          std::function<void()> onLoaded);
    void OnRewarded(double amount, const std::string& type);
    void SetVolume(float volume);
    void SetShopButtonVisible(bool visible);
    void ForceJoystickVisible();

    void OnInterstitialClosed();
    void OnInterstitialFailedToOpen(std::string error);
    void OnRewardedClosed();
    void OnRewardedFailedToOpen(std::string error);

    std::string _fixedBannerID;
    std::string _adaptiveBannerID;
    std::string _interstitialID;
    std::string _rewardedID;
    std::string _fixedBannerIDTest;
    std::string _adaptiveBannerIDTest;
    std::string _interstitialIDTest;
    std::string _rewardedIDTest;

    std::unique_ptr<Engine::Ads::BannerView> _bannerView;
    // Before the ads, which they listen to, so that they outlive them.
    Engine::Ads::FullScreenAdLog _interstitialLog{"Interstitial"};
    Engine::Ads::FullScreenAdLog _rewardedLog{"Rewarded"};
    std::unique_ptr<Engine::Ads::FullScreenAd> _interstitialAd;
    std::unique_ptr<Engine::Ads::FullScreenAd> _rewardedAd;

    struct Delayed {
        float remaining;
        std::function<void()> action;
    };
    std::vector<Delayed> _delayed;
    bool _initialized = false;
    // Answers from the network for a component that is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Pelk_SDK::Script
