#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "autoplay/GalleryVisit.h"
#include "autoplay/Goal.h"
#include "game/Session/PlayObjects.h"
#include "autoplay/ScreenButtons.h"
#include "autoplay/SettingsVisit.h"
#include "autoplay/ShopVisit.h"
#include "autoplay/StickFinger.h"

namespace Engine {
class Runtime;
}
namespace Game::Managers {
class GameManager;
}
namespace Engine::UI {
class EventSystem;
}

namespace Autoplay {

// Plays the game with nothing but what a person has: one finger that drags the on-screen stick and
// taps screen buttons. It reads the hotel to choose where to go (GoalPicker), walks there along the
// navigation mesh by dragging the stick toward the path's next corner relative to the camera rig's
// yaw, and lets go on the spot so that the player stands on it. Called once per frame before the
// frame runs. It keeps its own time from the frames and draws only from the runtime's generator, so
// the same seed gives the same run. In a window, a person's own touch or key takes over, and the bot
// waits until they have left the game alone for a while.
class AutoplayBot {
public:
    explicit AutoplayBot(Engine::Runtime& runtime) : _runtime(runtime) {}

    // Before setting off to a new goal the bot pauses for a drawn time up to this many seconds, as
    // a person looks round first: seeds then play at different paces. 0 (the default) sets off at once.
    void SetHesitation(double maxSeconds) { _hesitation = maxSeconds; }

    // Looks at the game and sends this frame's pointer events.
    void Step();

    const Goal& CurrentGoal() const { return _goal; }
    // Presses on the stick and taps on buttons so far.
    std::uint64_t Presses() const { return _finger.Presses(); }

    // A stretch of the bot's seconds in which it had nothing to do but wait by the desk: nothing to
    // serve, clean, carry or collect, and nothing the wallet could pay for.
    struct WaitSpan {
        double from;
        double to;  // negative while it still waits
        int hotel;
        int level;
    };
    const std::vector<WaitSpan>& Waits() const { return _waits; }
    double Seconds() const { return _time; }

private:
    struct Avoid {
        Goal goal;
        double until;
    };

    bool UserTookOver(Engine::UI::EventSystem& input);
    ShopVisit _shop;
    SettingsVisit _settings;
    // Taps the button of an open panel; answers whether a panel holds up play.
    bool HandlePanels(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input);
    void Think(const Game::Session::PlayObjects& play);
    void Drive(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input);
    void KeepStanding(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input);
    // On the store's spot: once the roll has landed, a step off, to stop on it again.
    void StandAtStore(const Game::Session::PlayObjects& play);
    // In the elevator with no hotels list after a while: the screen's Hotels button opens it.
    void AskForTheHotels(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input);
    glm::vec3 NextCorner(const glm::vec3& player);
    void CheckProgress();
    bool OnGoalSpot(const Game::Session::PlayObjects& play) const;
    void SetGoal(const Goal& goal);
    void AvoidGoal(double seconds);
    bool IsAvoided(const Goal& goal) const;

    void Steer(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input, const glm::vec3& direction);

    Engine::Runtime& _runtime;
    ScreenButtons _buttons;
    double _time = 0.0;
    std::int64_t _wallet = 0;  // as last seen, for the log

    Goal _goal;
    // Taken out of turn, ahead of the chores: kept until done.
    bool _goalOverdue = false;
    double _nextThink = 0.0;
    std::vector<glm::vec3> _path;
    std::size_t _corner = 0;
    double _nextPath = 0.0;
    float _bestRemaining = 0.0f;
    double _bestAt = 0.0;
    double _standingSince = -1.0;
    int _nudges = 0;
    std::vector<Avoid> _avoided;
    // By goal kind: since when one has been waiting behind the chores (-1: none waits).
    std::array<double, kGoalKinds> _waitingSince = [] {
        std::array<double, kGoalKinds> none{};
        none.fill(-1.0);
        return none;
    }();
    // Where the player was when the goal was set: a step off a spot goes back that way.
    glm::vec3 _playerAt{0.0f};
    glm::vec3 _goalFrom{0.0f};

    double _nextPanelCheck = 0.0;
    double _panelSince = -1.0;
    bool _panelOpen = false;

    // The hotel being played, to tell when another one has been loaded.
    const Game::Managers::GameManager* _hotel = nullptr;

    // Found again every frame; kept here so that its lists keep their room.
    Game::Session::PlayObjects _play;

    std::vector<WaitSpan> _waits;

    StickFinger _finger;
    GalleryVisit _gallery;
    std::uint64_t _expectedPresses = 0;
    double _quietUntil = -1.0;
    double _hesitation = 0.0;
    double _setOffAt = 0.0;
    double _ridingSince = -1.0;
};

}  // namespace Autoplay
