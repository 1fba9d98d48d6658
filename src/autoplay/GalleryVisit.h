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

// The bot's trips to the players gallery: once a character with more to offer than the saved one
// is unlocked (the highest unlocked one), it opens the gallery with the players button, scrolls the
// list to that character with the wheel, previews it, selects it and closes the gallery, reading
// each step as a person would.
class GalleryVisit {
public:
    // Answers whether the gallery holds up play this frame.
    bool Step(Engine::Runtime& runtime, const Game::Session::PlayObjects& play,
              Engine::UI::EventSystem& input, StickFinger& finger, double time);

    // Between the press on the players button and the press on the gallery's close button.
    bool IsVisiting() const { return _phase != Phase::Closed; }

    // The character the bot would rather play, or -1 when the saved one is the best unlocked one.
    static int WantedCharacter(Engine::Runtime& runtime, const Game::Session::PlayObjects& play);

private:
    enum class Phase { Closed, Opening, Previewing, Closing };

    // Closes the gallery if it is open and leaves it alone for a while.
    void GiveUp(double time, bool galleryOpen);

    Phase _phase = Phase::Closed;
    int _wanted = -1;
    double _nextStep = 0.0;
    double _since = 0.0;
    bool _gaveUp = false;
};

}  // namespace Autoplay
