/*
 * Turns signals from the hotel in play and from its ads into named events with parameters, which
 * all pass through Send to one static log. Attach stores the hotel and the optional ads manager
 * and subscribes the handlers; Detach takes the same handlers off again. The handlers read the
 * stored pointers, so both objects must outlive the attachment. The events for the start and end
 * of the run are static and need no attached hotel.
 */
#include "game/Telemetry/GameAnalytics.h"

#include <cmath>
#include <string>

#include "game/Level/Core/EntityModel.h"
#include "game/Domain/EntityType.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/GameManager.h"

namespace Game::Telemetry {

void GameAnalytics::Send(std::string_view eventName, const IAnalyticsLog::ParameterList& parameters) {
    // With no log set the event is dropped, not kept for later.
    if (_log) _log->FirebaseLogEvent(eventName, parameters);
}

GameAnalytics::~GameAnalytics() {
    // The subscriptions hold `this`, so they must be gone before the object is.
    Detach();
}

void GameAnalytics::Attach(Managers::GameManager& gameManager, Managers::Ads::AdsManager* ads) {
    // Without this, a second Attach would leave the handlers subscribed to the former hotel while
    // the pointers name the new one.
    Detach();
    _gameManager = &gameManager;
    _ads = ads;
    if (_ads) {
        _ads->ON_INTERSTITIAL_WATCHED.Add({this, &GameAnalytics::OnInterstitialWatched});
        _ads->ON_REWARDED_WATCHED.Add({this, &GameAnalytics::OnRewardedWatched});
    }
    _gameManager->LEVEL_CHANGED.Add({this, &GameAnalytics::OnLevelChanged});
    _gameManager->ON_ENTITY_PURCHASED.Add({this, &GameAnalytics::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Add({this, &GameAnalytics::OnUpgraded});
    _gameManager->Wallet.ON_CHANGED.Add({this, &GameAnalytics::OnWalletChanged});
    Send("hotel_entered", {{"hotel", _gameManager->Model.Hotel},
                                                     {"level", _gameManager->Model.LoadLvl()}});
}

void GameAnalytics::Detach() {
    // `_gameManager` doubles as the attached flag: a repeated Detach, or the destructor after one,
    // ends here.
    if (!_gameManager) return;
    _gameManager->LEVEL_CHANGED.Remove({this, &GameAnalytics::OnLevelChanged});
    _gameManager->ON_ENTITY_PURCHASED.Remove({this, &GameAnalytics::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Remove({this, &GameAnalytics::OnUpgraded});
    _gameManager->Wallet.ON_CHANGED.Remove({this, &GameAnalytics::OnWalletChanged});
    _gameManager = nullptr;
    if (_ads) {
        _ads->ON_INTERSTITIAL_WATCHED.Remove({this, &GameAnalytics::OnInterstitialWatched});
        _ads->ON_REWARDED_WATCHED.Remove({this, &GameAnalytics::OnRewardedWatched});
    }
    _ads = nullptr;
}

void GameAnalytics::OnInterstitialWatched() { AdWatched("interstitial"); }

void GameAnalytics::OnRewardedWatched() { AdWatched("rewarded"); }

void GameAnalytics::AdWatched(const char* kind) {
    // Only the two ad handlers call this, and they are subscribed only when `_ads` is set, so it
    // is read without a null test.
    Send("ad_watched", {{"kind", std::string(kind)},
                        {"provider", std::string(_ads->ProviderName())},
                        {"hotel", _gameManager->Model.Hotel}});
}

void GameAnalytics::GameStarted(int hotel, int level, std::int64_t cash) {
    Send("game_start", {{"hotel", hotel}, {"level", level}, {"cash", cash}});
}

// A run of 12.34567 seconds is scaled to 12345.67, rounded to 12346 and sent as 12.346.
void GameAnalytics::GameEnded(float seconds) {
    // Whole milliseconds: the float of the timer would print with spurious digits.
    Send("game_end", {{"seconds", std::round(static_cast<double>(seconds) * 1000.0) / 1000.0}});
}

void GameAnalytics::OnLevelChanged(int lvl) {
    Send("level_up", {{"hotel", _gameManager->Model.Hotel}, {"level", lvl}});
}

void GameAnalytics::OnPurchased(Level::Core::EntityModel* model) {
    if (!model) return;
    Send("purchase", {{"entity_type", std::string(Domain::ToString(model->Type))},
                                                {"entity_id", model->ID},
                                                {"hotel", _gameManager->Model.Hotel}});
}

void GameAnalytics::OnUpgraded(Level::Core::EntityModel* model) {
    if (!model) return;
    Send("upgrade", {{"entity_type", std::string(Domain::ToString(model->Type))},
                                               {"entity_id", model->ID},
                                               {"level", model->Lvl},
                                               {"hotel", _gameManager->Model.Hotel}});
}

void GameAnalytics::OnWalletChanged(std::int64_t delta, Domain::CashReason reason) {
    // Only gains go further, and of those only the two reward reasons are sent: +500 as ShopReward
    // sends an amount of 500, while -500, or +500 for another reason, sends nothing.
    if (delta <= 0) return;
    if (reason == Domain::CashReason::ShopReward)
        Send("shop_reward", {{"amount", delta}, {"hotel", _gameManager->Model.Hotel}});
    else if (reason == Domain::CashReason::PublisherReward)
        Send("publisher_reward", {{"amount", delta}, {"hotel", _gameManager->Model.Hotel}});
}

}  // namespace Game::Telemetry
