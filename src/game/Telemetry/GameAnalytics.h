#pragma once

#include <cstdint>

#include "game/Domain/CashReason.h"
#include "game/Telemetry/IAnalyticsLog.h"

namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Managers {
class GameManager;
}
namespace Game::Managers::Ads {
class AdsManager;
}

namespace Game::Telemetry {

// What a publisher wants to know of play, sent to the analytics entry point that registered itself:
// "hotel_entered" when a hotel starts, "level_up", "purchase" and "upgrade" by entity type and
// "shop_reward" / "publisher_reward" (cash paid for watched ads) while it is played, and "ad_watched"
// for every interstitial or rewarded ad of the game's ads seen to the end. Listens to one hotel at a
// time.
class GameAnalytics final {
public:
    GameAnalytics() = default;
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    // `ads`, when given, reports its watched ads.
    void Attach(Managers::GameManager& gameManager, Managers::Ads::AdsManager* ads = nullptr);
    void Detach();

    // The one entry point of the run (the publisher's analytics manager), or none: nothing is sent.
    static void SetLog(IAnalyticsLog* log) { _log = log; }
    static IAnalyticsLog* Log() { return _log; }
    static void Send(std::string_view eventName, const IAnalyticsLog::ParameterList& parameters);

    // The run's first and last events, from the game's start-up and tear-down.
    static void GameStarted(int hotel, int level, std::int64_t cash);
    static void GameEnded(float seconds);

private:
    void OnLevelChanged(int lvl);
    void OnPurchased(Level::Core::EntityModel* model);
    void OnUpgraded(Level::Core::EntityModel* model);
    void OnWalletChanged(std::int64_t delta, Domain::CashReason reason);
    void OnInterstitialWatched();
    void OnRewardedWatched();
    void AdWatched(const char* kind);

    Managers::GameManager* _gameManager = nullptr;
    Managers::Ads::AdsManager* _ads = nullptr;
    static inline IAnalyticsLog* _log = nullptr;
};

}  // namespace Game::Telemetry
