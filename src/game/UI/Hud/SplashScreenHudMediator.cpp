/*
 * Runs the splash screen from the game timer: Show sets the texts, picture and bar and then
 * subscribes to TICK, and each tick redraws the bar and adds to the elapsed time until the screen
 * closes itself.
 */
#include "game/UI/Hud/SplashScreenHudMediator.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Timer.h"
#include "game/Domain/GameModel.h"

namespace Game::UI::Hud {

void SplashScreenHudMediator::Show() {
    if (auto* version = _view->AppVersionText()) version->SetText("v" + _runtime->GetDevice().Version());
    // UpdateBar divides by this, so it is set before the first draw.
    _duration = _config->SplashScreenDuration;
    SetIcon();
    UpdateBar();
    _timer->TICK.Add({this, &SplashScreenHudMediator::OnTICK});
}

void SplashScreenHudMediator::Hide() {
    _timer->TICK.Remove({this, &SplashScreenHudMediator::OnTICK});
}

void SplashScreenHudMediator::SetIcon() {
    const Domain::GameModel model = Domain::GameModel::Load(*_config, _runtime->GetStore());
    auto it = _config->HotelConfigMap.find(model.Hotel);
    if (it != _config->HotelConfigMap.end() && _view->Icon()) _view->Icon()->SetSprite(it->second.Icon);
}

void SplashScreenHudMediator::UpdateBar() {
    // A duration of 0 or less shows the bar full for the one frame the screen is up.
    const float fill = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    if (auto* bar = _view->FillBarImage()) bar->SetFillAmount(fill);
}

void SplashScreenHudMediator::OnTICK() {
    // The bar is drawn before this tick's time is added: with a duration of 2 and ticks of 0.5,
    // the fourth draws 0.75, then reaches 2 and closes.
    UpdateBar();
    _elapsed += _timer->DeltaTime();
    if (_elapsed >= _duration) InternalHide();
}

}  // namespace Game::UI::Hud
