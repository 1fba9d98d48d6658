#pragma once

#include <cstdint>

#include "engine/Runtime.h"
#include "game/Level/Core/LevelView.h"
#include "game/Managers/Ads/AdsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/HudManager.h"
#include "game/UI/GameView.h"
#include "game/Core/Inject/Inject.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/DeveloperHudView.h"

namespace Game::UI::Hud {

// The developer panel, reachable from the settings in a debug build only. Its sliders set the
// hotel's saved progress and level; its buttons add cash, wipe the store and restart, restart, and
// ask for a rewarded ad. The joystick rests while it is open.
class DeveloperHudMediator : public Core::Mediator<DeveloperHudView> {
public:
    static constexpr std::int64_t _cash = 100000;

    void OnCloseButtonClick();
    // Saves both slider values and tells the screens and the level.
    void Save();
    void OnAddCashButtonClick();
    void OnResetButtonClick();
    // Restarts the game from its start-up.
    void OnLoadGameplayButtonClick();
    void OnRewAdsButtonClick();

protected:
    void Show() override;
    void Hide() override;

private:
    void SetJoystickEnabled(bool enabled);

    Managers::HudManager* _hudManager = nullptr;
    Managers::GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Level::Core::LevelView* _levelView = nullptr;
    Managers::Ads::AdsManager* _adsManager = nullptr;
    Engine::Runtime* _runtime = nullptr;
    BELLHOP_INJECT(Game::Core::Inject::Injectable, &DeveloperHudMediator::_hudManager,
                   &DeveloperHudMediator::_gameManager, &DeveloperHudMediator::_gameView,
                   &DeveloperHudMediator::_levelView, &DeveloperHudMediator::_adsManager,
                   &DeveloperHudMediator::_runtime)

    bool _isDebugBuild = false;
};

}  // namespace Game::UI::Hud
