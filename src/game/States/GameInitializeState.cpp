/*
 * Runs start-up in one pass, configuration first, then the saved record that is read with it, then
 * the services fed from them, and hands over to GameLoadLevelState, which reads the record from
 * the store again.
 */
#include "game/States/GameInitializeState.h"

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Domain/GameModel.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/LoginManager.h"
#include "game/Sound/GameSounds.h"
#include "game/States/GameLoadLevelState.h"
#include "game/States/GameStateManager.h"
#include "game/Telemetry/GameAnalytics.h"

namespace Game::States {

void GameInitializeState::Initialize() {
    auto config = std::make_unique<Config::GameConfig>(Config::GameConfig::Load(_runtime->GetResources()));
    Domain::GameModel model = Domain::GameModel::Load(*config, _runtime->GetStore());
    // The model is read before this line because the move leaves `config` null; from here on the
    // configuration is fetched from the context.
    _context->InstallOwned(std::move(config));
    _context->ApplyInstall();
    _loginManager->Initialize(model);
    Sound::GameSounds::Install(_runtime->GetAudio(), _runtime->GetStore());
    Telemetry::GameAnalytics::GameStarted(model.Hotel, model.LoadLvl(), model.Cash);
    // A context made without the ads manager (a test's) plays without ads.
    if (_context->Has<Managers::Ads::AdsManager>())
        _context->Get<Managers::Ads::AdsManager>().Initialize(model.IsNoAds, _context->Get<Config::GameConfig>());
    _gameStateManager->SwitchToState(std::make_unique<GameLoadLevelState>());
}

}  // namespace Game::States
