/*
 * Sells shop products for rewarded ads and times the wait before each can be used again. A click
 * remembers the product's ID and asks for an ad; OnRewardedWatched looks that ID up, gives the
 * reward, moves the scenario on and saves the date when the wait ends. That saved date is the
 * authority, while _productDelayMap holds a running copy in seconds that OnTick lowers and
 * OnApplicationFocus recomputes from the date. Store keys are the product ID followed by one of
 * the three constants, so changing either one loses the saved progress.
 */
#include "game/UI/Hud/ShopHud/ShopHudMediator.h"

#include <algorithm>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Time/LocalDateTime.h"
#include "engine/Time/WallClock.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Timer.h"
#include "game/GameConstants.h"
#include "game/Logger/Log.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Utils/DateText.h"
#include "game/Utils/MathUtil.h"

namespace Game::UI::Hud::ShopHud {

using Config::ShopProduct::ShopProductReward;

namespace {

std::string Key(const std::string& productID, std::string_view prefix) {
    return productID + std::string(prefix);
}

std::string LocalText(std::chrono::system_clock::time_point instant) {
    return Engine::Time::LocalDateTime::FromInstant(instant).ToText();
}

}  // namespace

void ShopHudMediator::Show() {
    // Both texts must exist before SetProductsForAds, which puts them on the products.
    _priceAds = std::string(GameConstants::AdsIcon) + " " + std::string(_adsWord);
    _clockIcon = std::string(GameConstants::ClockIcon);
    SetProductsForAds();
    for (auto* product : _view->ProductForAds())
        product->ON_CLICK.Add({this, &ShopHudMediator::OnProductForAdsClick});
    _adsManager->ON_REWARDED_WATCHED.Add({this, &ShopHudMediator::OnRewardedWatched});
    _view->CloseBtn().onClick.Add({this, &ShopHudMediator::CloseBtnClick});
    _view->ON_APPLICATION_FOCUS.Add({this, &ShopHudMediator::OnApplicationFocus});
    _timer->TICK.Add({this, &ShopHudMediator::OnTick});
}

void ShopHudMediator::Hide() {
    for (auto* product : _view->ProductForAds())
        product->ON_CLICK.Remove({this, &ShopHudMediator::OnProductForAdsClick});
    _adsManager->ON_REWARDED_WATCHED.Remove({this, &ShopHudMediator::OnRewardedWatched});
    _view->CloseBtn().onClick.Remove({this, &ShopHudMediator::CloseBtnClick});
    _view->ON_APPLICATION_FOCUS.Remove({this, &ShopHudMediator::OnApplicationFocus});
    _timer->TICK.Remove({this, &ShopHudMediator::OnTick});
}

void ShopHudMediator::SetProductsForAds() {
    for (auto* product : _view->ProductForAds()) {
        product->Initialize(_priceAds);
        TryToAddProduct(product);
        CheckInteractable(product);
    }
}

void ShopHudMediator::TryToAddProduct(ShopProductView* product) {
    // A view already in the map is left alone. Two views with the same product ID share one entry,
    // and the later one replaces the earlier.
    for (const auto& [id, view] : _productMap) {
        if (view == product) return;
    }
    _productMap[product->Config().ID] = product;
}

void ShopHudMediator::CheckInteractable(ShopProductView* product) {
    if (product->Config().Reward == ShopProductReward::NoAds && _gameManager->Model.IsNoAds) {
        // Dropping the countdown matters: otherwise the next tick would write over the text and,
        // at zero, make the product clickable again.
        _productDelayMap.erase(product);
        if (auto* price = product->PriceText()) price->SetText(std::string(_noAdsDoneWord));
        product->SetInteractable(false);
        return;
    }
    const float delay = GetCurrentDelay(product->Config().ID);
    if (delay > 0.0f) {
        _productDelayMap[product] = delay;
        UpdateProductDelay(product, delay);
    }
    product->SetInteractable(delay <= 0.0f);
}

float ShopHudMediator::GetCurrentDelay(const std::string& productID) const {
    // The result is negative once the date has passed. A product with no saved date reads as now,
    // so its delay is about zero.
    return std::chrono::duration<float>(LoadDate(productID, _scenarioDatePrefix) - Now()).count();
}

void ShopHudMediator::OnTick() {
    // Works on a copy because UpdateProductDelay erases finished products from the map, which
    // would break a loop over the map itself. With 0.01 seconds left and a step of 0.02, the delay
    // becomes -0.01 and the product is freed.
    const auto snapshot = _productDelayMap;
    for (const auto& [product, delay] : snapshot) UpdateProductDelay(product, delay - _timer->DeltaTime());
}

void ShopHudMediator::UpdateProductDelay(ShopProductView* product, float delay) {
    if (delay <= 0.0f) {
        _productDelayMap.erase(product);
        if (auto* price = product->PriceText()) price->SetText(_priceAds);
        product->SetInteractable(true);
        return;
    }
    _productDelayMap[product] = delay;
    if (auto* price = product->PriceText()) price->SetText(_clockIcon + " " + Utils::MathUtil::TimeToHMS(delay));
}

void ShopHudMediator::OnApplicationFocus() {
    const auto snapshot = _productDelayMap;
    // Ticks count only time the game was running, so the seconds left are taken again from the
    // saved date.
    for (const auto& [product, delay] : snapshot) UpdateProductDelay(product, GetCurrentDelay(product->Config().ID));
}

void ShopHudMediator::OnProductForAdsClick(std::string productID) {
    _productID = std::move(productID);
    _adsManager->ShowRewarded();
}

void ShopHudMediator::OnRewardedWatched() {
    const auto found = _productMap.find(_productID);
    // A watched ad that no product of this shop asked for pays nothing here.
    if (found == _productMap.end()) return;
    ShopProductView* product = found->second;
    const auto& config = product->Config();
    Domain::GameModel& model = _gameManager->Model;
    if (config.Reward == ShopProductReward::Cash) {
        // An amount of zero or less adds no cash, yet the event and the cool-down below still
        // follow.
        if (config.Amount > 0) _gameManager->Wallet.Add(config.Amount, Domain::CashReason::ShopReward);
    } else if (config.Reward == ShopProductReward::NoAds) {
        model.IsNoAds = true;
        model.Save();
        _adsManager->SetNoAds();
    }
    _gameManager->FireShopRewardGranted(config.ID);
    // The reset has to come first: it sets the index to 0 and the cool-down date to now, and would
    // wipe the values saved below if it ran after them.
    CheckIsNeedReset(product);
    SaveScenarioIndex(config.ID, LoadScenarioIndex(config.ID) + 1);
    const float minutes = GetNewDuration(product);
    // The minutes are fractional and the clock counts whole ticks, so the conversion needs an
    // explicit cast.
    SaveDate(config.ID, _scenarioDatePrefix,
             Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                         std::chrono::duration<double, std::ratio<60>>(minutes)));
    // The answer is used once: a later ad watched elsewhere is not paid as this product again.
    _productID.clear();
    CheckInteractable(product);
    // The ad held the game still, and the count-downs with it: they read the wall clock again.
    OnApplicationFocus();
}

void ShopHudMediator::CheckIsNeedReset(ShopProductView* product) {
    const std::string& id = product->Config().ID;
    const Instant resetDate = LoadDate(id, _allScenariosDatePrefix);
    Logger::Log::Info("Product: " + id + ". all scenarios reset date: " + LocalText(resetDate));
    // Checked only when a reward comes in, so an expired period lasts until the next watched ad. A
    // product with no reset date reads as now and so starts its first period here. With a period
    // of 24 hours, a reset at 10:00 allows the next one from 10:00 the following day.
    if (std::chrono::duration<double>(resetDate - Now()).count() > 0.0) return;
    const Instant now = Now();
    SaveDate(id, _allScenariosDatePrefix, now + std::chrono::hours(_config->AllScenariosDurationHrs));
    SaveDate(id, _scenarioDatePrefix, now);
    SaveScenarioIndex(id, 0);
    Logger::Log::Info("Reseted. New all scenarios reset date " + LocalText(LoadDate(id, _allScenariosDatePrefix)));
}

float ShopHudMediator::GetNewDuration(ShopProductView* product) const {
    const auto& config = product->Config();
    const std::vector<int>& list = IsDebugBuild() ? config.ScenarioDebug : config.Scenario;
    if (list.empty()) return static_cast<float>(_config->NoScenarioDurationMinutes);
    // Past the end of the list the last entry repeats: with three entries, an index of 5 uses
    // entry 2. The empty list is handled above because the clamp needs an upper bound of at least
    // 0.
    const int step = std::clamp(LoadScenarioIndex(config.ID), 0, static_cast<int>(list.size()) - 1);
    return static_cast<float>(list[static_cast<std::size_t>(step)]);
}

int ShopHudMediator::LoadScenarioIndex(const std::string& productID) const {
    const auto stored = _gameManager->Model.Store().GetInt(Key(productID, _scenarioIndexPrefix), 0);
    // The clamp runs on the 64-bit value before it is narrowed, so a damaged entry cannot turn
    // into a negative index or overflow when one is added.
    return static_cast<int>(std::clamp<std::int64_t>(stored, 0, 1'000'000));
}

void ShopHudMediator::SaveScenarioIndex(const std::string& productID, int index) {
    auto& store = _gameManager->Model.Store();
    store.SetInt(Key(productID, _scenarioIndexPrefix), index);
    store.Flush();
}

ShopHudMediator::Instant ShopHudMediator::LoadDate(const std::string& productID, std::string_view prefix) const {
    const std::string key = Key(productID, prefix);
    auto& store = _gameManager->Model.Store();
    // Falling back to now makes an absent or unreadable date count as already reached, so a bad
    // entry never locks a product.
    if (!store.HasKey(key)) return Now();
    const auto date = Utils::DateText::Read(store.GetString(key));
    if (!date) {
        Logger::Log::Warning("Saved date under '" + key + "' is not a date; read as now");
        return Now();
    }
    return *date;
}

void ShopHudMediator::SaveDate(const std::string& productID, std::string_view prefix, Instant date) {
    auto& store = _gameManager->Model.Store();
    // LoadDate parses this text with the matching reader, so the two formats must change together.
    store.SetString(Key(productID, prefix), Utils::DateText::Write(date));
    store.Flush();
}

void ShopHudMediator::CloseBtnClick() {
    InternalHide();
}

ShopHudMediator::Instant ShopHudMediator::Now() const {
    return _wallClock->Now();
}

bool ShopHudMediator::IsDebugBuild() const {
    return GameConstants::IsDebugBuild(_runtime->GetDevice());
}

}  // namespace Game::UI::Hud::ShopHud
