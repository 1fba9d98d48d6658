#pragma once

#include "engine/Runtime.h"
#include "engine/Time/WallClock.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Timer.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/Ads/AdsManager.h"
#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "game/Core/Inject/Inject.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/ShopHud/ShopHudView.h"


namespace Game::UI::Hud::ShopHud {

// The shop: a product gives its reward for a watched rewarded ad, then cools down for the next
// entry of its scenario, which starts over every AllScenariosDurationHrs. The cool-downs are dates
// in the store, so they go on while the shop is closed and the game is not running.
class ShopHudMediator : public Core::Mediator<ShopHudView> {
public:
    using Instant = std::chrono::system_clock::time_point;

    static constexpr std::string_view _scenarioIndexPrefix = "scenarioIndex";
    static constexpr std::string_view _scenarioDatePrefix = "scenarioDate";
    static constexpr std::string_view _allScenariosDatePrefix = "allScenariosDate";
    static constexpr std::string_view _adsWord = "FREE";
    // Shown on the no-ads product once ads are off: there is nothing more to get from it.
    static constexpr std::string_view _noAdsDoneWord = "ADS OFF";

    void SetProductsForAds();
    void TryToAddProduct(ShopProductView* product);
    void CheckInteractable(ShopProductView* product);
    // Seconds until the product may be watched again; 0 or less: now.
    float GetCurrentDelay(const std::string& productID) const;
    void OnTick();
    void UpdateProductDelay(ShopProductView* product, float delay);
    void OnApplicationFocus();
    void OnProductForAdsClick(std::string productID);
    void OnRewardedWatched();
    void CheckIsNeedReset(ShopProductView* product);
    // Minutes of the next cool-down.
    float GetNewDuration(ShopProductView* product) const;
    int LoadScenarioIndex(const std::string& productID) const;
    void SaveScenarioIndex(const std::string& productID, int index);
    // The stored date, or now when there is none (or it cannot be read).
    Instant LoadDate(const std::string& productID, std::string_view prefix) const;
    void SaveDate(const std::string& productID, std::string_view prefix, Instant date);
    void CloseBtnClick();

    // Products cooling down, with their seconds left.
    const std::map<ShopProductView*, float>& ProductDelayMap() const { return _productDelayMap; }

protected:
    void Show() override;
    void Hide() override;

private:
    Instant Now() const;
    bool IsDebugBuild() const;

    Managers::GameManager* _gameManager = nullptr;
    Config::GameConfig* _config = nullptr;
    Managers::Ads::AdsManager* _adsManager = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Engine::Runtime* _runtime = nullptr;
    Engine::Time::WallClock* _wallClock = nullptr;
    BELLHOP_INJECT(Game::Core::Inject::Injectable, &ShopHudMediator::_gameManager, &ShopHudMediator::_config,
                   &ShopHudMediator::_adsManager, &ShopHudMediator::_timer, &ShopHudMediator::_runtime,
                   &ShopHudMediator::_wallClock)

    std::string _productID;
    std::string _priceAds;
    std::string _clockIcon;
    std::map<std::string, ShopProductView*> _productMap;
    std::map<ShopProductView*, float> _productDelayMap;
};

}  // namespace Game::UI::Hud::ShopHud
