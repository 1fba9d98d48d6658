#pragma once

namespace Engine::UI {
class EventSystem;
}
namespace Game::Session {
struct PlayObjects;
}

namespace Autoplay {

class StickFinger;

// The bot's one trip to the settings: some time into the run it opens them with the settings
// button, turns the joystick's graphics off with the toggle, on again, and closes them.
class SettingsVisit {
public:
    // Answers whether the settings hold up play this frame.
    bool Step(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input, StickFinger& finger,
              double time);

    bool IsVisiting() const { return _phase != Phase::Waiting && _phase != Phase::Done; }

private:
    enum class Phase { Waiting, Opening, Toggling, Closing, Done };

    Phase _phase = Phase::Waiting;
    double _nextStep = 0.0;
    double _since = 0.0;
    int _presses = 0;
    bool _startedOn = false;
};

}  // namespace Autoplay
