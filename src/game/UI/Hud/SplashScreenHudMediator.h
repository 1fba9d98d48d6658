#pragma once

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Timer.h"
#include "game/UI/Core/Mediator.h"
#include "game/UI/Hud/SplashScreenHudView.h"

namespace Game::UI::Hud {

// The loading screen of a hotel: its bar fills over SplashScreenDuration seconds of game time and
// the screen closes itself in the frame the time is up.
class SplashScreenHudMediator final : public Core::Mediator<SplashScreenHudView> {
public:
    // Shows the picture of the hotel the saved record names; no such hotel keeps the picture.
    void SetIcon();
    void UpdateBar();
    void OnTICK();

    float Elapsed() const { return _elapsed; }

protected:
    void Show() override;
    void Hide() override;

private:
    Config::GameConfig* _config = nullptr;
    Game::Core::Timer* _timer = nullptr;
    Engine::Runtime* _runtime = nullptr;  // the store and the version
    BELLHOP_INJECT(Core::Mediator<SplashScreenHudView>, &SplashScreenHudMediator::_config,
                   &SplashScreenHudMediator::_timer, &SplashScreenHudMediator::_runtime)

    float _duration = 0.0f;
    float _elapsed = 0.0f;
};

}  // namespace Game::UI::Hud
