#pragma once

#include <cstdint>

#include "game/Domain/CashReason.h"

namespace Game::Level::Core {
class EntityModel;
}
namespace Game::Managers {
class GameManager;
}

namespace Game::Telemetry {

// What a publisher wants to know of play, sent through the publisher's analytics entry point:
// "hotel_entered" when a hotel starts, "level_up", "purchase" and "upgrade" by entity type and
// "shop_reward" / "publisher_reward" (cash paid for watched ads) while it is played. Listens to one
// hotel at a time.
class GameAnalytics final {
public:
    GameAnalytics() = default;
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    void Attach(Managers::GameManager& gameManager);
    void Detach();

    // The run's first and last events, from the game's start-up and tear-down.
    static void GameStarted(int hotel, int level, std::int64_t cash);
    static void GameEnded(float seconds);

private:
    void OnLevelChanged(int lvl);
    void OnPurchased(Level::Core::EntityModel* model);
    void OnUpgraded(Level::Core::EntityModel* model);
    void OnWalletChanged(std::int64_t delta, Domain::CashReason reason);

    Managers::GameManager* _gameManager = nullptr;
};

}  // namespace Game::Telemetry
