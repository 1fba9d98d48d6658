#include "game/Telemetry/GameAnalytics.h"

#include <cmath>
#include <string>

#include "game/Level/Core/EntityModel.h"
#include "game/Level/Core/EntityType.h"
#include "game/Managers/GameManager.h"
#include "game/Pelk_SDK/Script/Pelk_FirebaseManager.h"

namespace Game::Telemetry {

using Pelk_SDK::Script::Pelk_FirebaseManager;

GameAnalytics::~GameAnalytics() {
    Detach();
}

void GameAnalytics::Attach(Managers::GameManager& gameManager) {
    Detach();
    _gameManager = &gameManager;
    _gameManager->LEVEL_CHANGED.Add({this, &GameAnalytics::OnLevelChanged});
    _gameManager->ON_ENTITY_PURCHASED.Add({this, &GameAnalytics::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Add({this, &GameAnalytics::OnUpgraded});
    _gameManager->Wallet.ON_CHANGED.Add({this, &GameAnalytics::OnWalletChanged});
    Pelk_FirebaseManager::LogEvent("hotel_entered", {{"hotel", _gameManager->Model.Hotel},
                                                     {"level", _gameManager->Model.LoadLvl()}});
}

void GameAnalytics::Detach() {
    if (!_gameManager) return;
    _gameManager->LEVEL_CHANGED.Remove({this, &GameAnalytics::OnLevelChanged});
    _gameManager->ON_ENTITY_PURCHASED.Remove({this, &GameAnalytics::OnPurchased});
    _gameManager->ON_ENTITY_UPGRADED.Remove({this, &GameAnalytics::OnUpgraded});
    _gameManager->Wallet.ON_CHANGED.Remove({this, &GameAnalytics::OnWalletChanged});
    _gameManager = nullptr;
}

void GameAnalytics::GameStarted(int hotel, int level, std::int64_t cash) {
    Pelk_FirebaseManager::LogEvent("game_start", {{"hotel", hotel}, {"level", level}, {"cash", cash}});
}

void GameAnalytics::GameEnded(float seconds) {
    // Whole milliseconds: the float of the timer would print with spurious digits.
    Pelk_FirebaseManager::LogEvent("game_end", {{"seconds", std::round(static_cast<double>(seconds) * 1000.0) / 1000.0}});
}

void GameAnalytics::OnLevelChanged(int lvl) {
    Pelk_FirebaseManager::LogEvent("level_up", {{"hotel", _gameManager->Model.Hotel}, {"level", lvl}});
}

void GameAnalytics::OnPurchased(Level::Core::EntityModel* model) {
    if (!model) return;
    Pelk_FirebaseManager::LogEvent("purchase", {{"entity_type", std::string(Level::Core::ToString(model->Type))},
                                                {"entity_id", model->ID},
                                                {"hotel", _gameManager->Model.Hotel}});
}

void GameAnalytics::OnUpgraded(Level::Core::EntityModel* model) {
    if (!model) return;
    Pelk_FirebaseManager::LogEvent("upgrade", {{"entity_type", std::string(Level::Core::ToString(model->Type))},
                                               {"entity_id", model->ID},
                                               {"level", model->Lvl},
                                               {"hotel", _gameManager->Model.Hotel}});
}

void GameAnalytics::OnWalletChanged(std::int64_t delta, Domain::CashReason reason) {
    if (delta <= 0) return;
    if (reason == Domain::CashReason::ShopReward)
        Pelk_FirebaseManager::LogEvent("shop_reward", {{"amount", delta}, {"hotel", _gameManager->Model.Hotel}});
    else if (reason == Domain::CashReason::PublisherReward)
        Pelk_FirebaseManager::LogEvent("publisher_reward", {{"amount", delta}, {"hotel", _gameManager->Model.Hotel}});
}

}  // namespace Game::Telemetry
