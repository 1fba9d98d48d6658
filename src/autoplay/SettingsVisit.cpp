/*
 * Plays one scripted visit to the settings as a state machine that moves at most one phase per
 * call. Step opens the screen, flips the joystick toggle twice so it ends as it began, and closes
 * it. A true answer tells the caller to hold play, also during the pauses between presses. Once
 * Done, the visit never starts again.
 */
#include "autoplay/SettingsVisit.h"

#include <cstdio>

#include "autoplay/ScreenButtons.h"
#include "autoplay/StickFinger.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Toggle.h"
#include "game/Logger/Log.h"
#include "game/Session/PlayObjects.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/SettingsHudView.h"

namespace Autoplay {
namespace {

using Game::UI::Hud::SettingsHudView;

// When the bot looks at the settings, and how long it reads them before each press.
constexpr double kVisitAt = 30.0;
constexpr double kRead = 0.8;
// Measured from the opening tap, as _since is set only there, so it spans the whole visit. If
// every press works at once, a visit opened at 30.0 s closes at about 34.0 s, well inside it.
constexpr double kStepTimeout = 8.0;

// A longer message is cut to fit the buffer.
void Note(double time, const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, "autoplay %.2f s: settings: %s", time, what);
    Game::Logger::Log::Info(line);
}

}  // namespace

bool SettingsVisit::Step(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input, StickFinger& finger,
                         double time) {
    if (_phase == Phase::Done) return false;
    SettingsHudView* settings = ScreenButtons::FindHud<SettingsHudView>(*play.gameView);
    if (!settings) return false;
    if (_phase == Phase::Waiting) {
        if (time < kVisitAt) return false;
        // Covered (a panel on top): another frame.
        if (!ScreenButtons::TapBarButton(input, finger, *play.gameView, &Game::UI::Hud::GamePlayHudView::_settingsButton))
            return false;
        Note(time, "opening");
        _phase = Phase::Opening;
        _since = time;
        _nextStep = time + kRead;
        return true;
    }
    if (time < _nextStep) return true;
    // FindHud matches by class alone, so whether the screen is open has to be asked separately.
    const bool open = settings->IsActive();
    if (time - _since > kStepTimeout || (!open && _phase != Phase::Opening)) {
        // Something else closed them, or a press went astray: this visit is over.
        if (open) ScreenButtons::Tap(input, finger, settings->CloseButton().Owner());
        _phase = Phase::Done;
        return open;
    }
    Engine::UI::Toggle& toggle = settings->JoystickVisibilityToggle();
    switch (_phase) {
        case Phase::Opening:
            if (!open) return true;
            _phase = Phase::Toggling;
            // Remembered so that both presses can be judged whichever way the toggle stood: from
            // on, the first must show off and the second on again.
            _startedOn = toggle.IsOn();
            _nextStep = time + kRead;
            return true;
        case Phase::Toggling:
            // Each press waits until the toggle shows the change of the one before.
            if (_presses == 1 && toggle.IsOn() == _startedOn) return true;
            if (_presses == 2) {
                if (toggle.IsOn() != _startedOn) return true;
                Note(time, toggle.IsOn() ? "joystick shown again" : "joystick hidden again");
                _phase = Phase::Closing;
                _nextStep = time + kRead;
                return true;
            }
            if (_presses == 1) Note(time, toggle.IsOn() ? "joystick shown" : "joystick hidden");
            // Only a tap that landed counts; a blocked one is tried again after the pause, until
            // the timeout ends the visit.
            if (ScreenButtons::Tap(input, finger, toggle.Owner())) ++_presses;
            _nextStep = time + kRead;
            return true;
        case Phase::Closing:
            ScreenButtons::Tap(input, finger, settings->CloseButton().Owner());
            Note(time, "closing");
            _phase = Phase::Done;
            return true;
        // Both phases are answered before the switch and are listed only to cover the whole enum.
        case Phase::Waiting:
        case Phase::Done:
            return false;
    }
    return false;
}

}  // namespace Autoplay
