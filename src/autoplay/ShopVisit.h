#pragma once

namespace Engine {
class Runtime;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class EventSystem;
}
namespace Game::Session {
struct PlayObjects;
}

namespace Autoplay {

class StickFinger;

// The bot's trips to the shop and its waits for ads. Every so often it opens the shop with the
// shop button; when a cash product is free it presses its button, waits for the rewarded ad and
// closes the shop again. While a full-screen ad is on the screen it waits, and presses the ad's
// close button once there is one (in the window; headless the ad ends by itself). It leaves the
// no-ads product alone, so the run keeps its interstitials.
class ShopVisit {
public:
    // Answers whether the shop or an ad holds up play this frame.
    bool Step(Engine::Runtime& runtime, const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input,
              StickFinger& finger, double time);

    bool IsVisiting() const { return _phase != Phase::Closed; }

private:
    enum class Phase { Closed, Opening, Watching, Closing };

    Phase _phase = Phase::Closed;
    double _nextStep = 0.0;
    double _since = 0.0;
};

}  // namespace Autoplay
