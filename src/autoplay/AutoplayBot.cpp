#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "autoplay/GoalPicker.h"
#include "game/Session/PlayObjects.h"
#include "autoplay/Steering.h"
#include "autoplay/StickFinger.h"
#include "game/Camera/CameraController.h"
#include "game/Level/Core/ItemController.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/States/PlayerIdleState.h"
#include "game/Level/Player/States/PlayerItemState.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Plugins/Joystick/Joystick.h"
#include "game/UI/Hud/GamePlayHudView.h"

namespace Autoplay {

namespace {

// How often the bot looks again at what is worth doing, and at its path.
constexpr double kThinkEvery = 0.25;
constexpr double kPathEvery = 0.5;
constexpr double kPanelCheckEvery = 0.2;
// Cash in a pile or a purchase in reach waits no longer than this behind the desk and the cleaning.
constexpr double kOverdue = 10.0;
// A person reads a panel before pressing its button.
constexpr double kReadPanel = 0.8;
// Without getting closer for this long, the goal is given up for a while.
constexpr double kStuckAfter = 3.0;
constexpr double kAvoidStuck = 12.0;
constexpr float kProgressStep = 0.25f;
// Standing on a spot that the player does not take: step on it again this often, a few times.
constexpr double kRetakeAfter = 0.5;
constexpr int kMaxNudges = 4;
constexpr double kAvoidUntaken = 10.0;
// A person's touch or key: the bot keeps off the game until it has been left alone this long.
constexpr double kHandBack = 15.0;
// A roll flies from the shelf onto the stack in 0.3 s; then the player steps this far off the spot.
constexpr double kPickUpDwell = 0.45;
// The elevator opens the hotels list once per visit; standing in it this long with no list, a
// person presses the screen's Hotels button instead.
constexpr double kRideWait = 3.0;
constexpr float kStepOffDistance = 1.2f;
// Let go well inside a spot: the player still takes a step after the release.
constexpr float kStandFraction = 0.5f;
// A pile is emptied from anywhere inside its radius; no need to reach its middle.
constexpr float kPassFraction = 0.6f;
constexpr float kCornerReached = 0.3f;
// The finger moves when the wanted direction has turned this far (degrees), not for every small change.
constexpr float kSteerTolerance = 3.0f;
// Short of the stick's radius, so that rounding never cuts the drag.
constexpr float kDragFraction = 0.95f;

float FloorDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void AutoplayBot::Step() {
    // The bot keeps its own time while play is paused (an ad on the screen waits for it).
    _time += _runtime.UnscaledFrameDeltaSeconds();
    Engine::UI::EventSystem& input = _runtime.GetInput();
    if (UserTookOver(input)) return;

    Game::Session::PlayObjects& play = _play;
    if (!Game::Session::PlayObjects::Find(_runtime, play)) {
        _finger.Release(input);
        _goal = Goal{};
    } else if (play.manager != _hotel) {
        // A new hotel: what was learnt of the last one's spots means nothing here.
        _hotel = play.manager;
        SetGoal(Goal{});
        _avoided.clear();
        _waitingSince.fill(-1.0);
        _nextThink = 0.0;
        // A trip through the gallery goes on over a panel that opened behind it (progress icons
        // still flying when the gallery opened); the panel is seen to once the gallery is closed.
    } else if (!_shop.Step(_runtime, play, input, _finger, _time) && !_settings.Step(play, input, _finger, _time) &&
               !(_gallery.IsVisiting() && _gallery.Step(_runtime, play, input, _finger, _time)) &&
               !HandlePanels(play, input) && !_gallery.Step(_runtime, play, input, _finger, _time)) {
        Think(play);
        Drive(play, input);
    }
    _expectedPresses = input.PointerDownCount();
}

bool AutoplayBot::UserTookOver(Engine::UI::EventSystem& input) {
    const bool foreign = input.PointerDownCount() != _expectedPresses || _runtime.GetVirtualStick().active ||
                         input.TouchCount() > (_finger.IsDown() ? 1 : 0);
    if (foreign) {
        _finger.Release(input);
        _quietUntil = _time + kHandBack;
    }
    _expectedPresses = input.PointerDownCount();
    return _time < _quietUntil;
}

bool AutoplayBot::HandlePanels(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input) {
    if (_time < _nextPanelCheck) return _panelOpen;
    _nextPanelCheck = _time + kPanelCheckEvery;
    const std::vector<Engine::UI::Button*> buttons = _buttons.Find(*play.gameView);
    _panelOpen = !buttons.empty();
    if (!_panelOpen) {
        _panelSince = -1.0;
        return false;
    }
    _finger.Release(input);
    if (_panelSince < 0.0) _panelSince = _time;
    if (_time - _panelSince < kReadPanel) return true;
    // A panel of looks offers several; any of them will do.
    const int pick = buttons.size() > 1 ? _runtime.GetRandom().Range(0, static_cast<int>(buttons.size())) : 0;
    const Engine::Scene::GameObject& button = buttons[static_cast<std::size_t>(pick)]->Owner();
    // Where the button is drawn now: a grid places new slots when the canvases are laid out.
    input.LayoutCanvases();
    glm::vec2 point;
    if (ScreenButtons::ScreenCenter(button, point) && ScreenButtons::IsWithin(input.Raycast(point), button)) {
        char line[200];
        std::snprintf(line, sizeof line, "autoplay %.2f s: pressing %s", _time, button.Path().c_str());
        Game::Logger::Log::Info(line);
        _finger.Tap(input, point);
    }
    _panelSince = _time;
    return true;
}

bool AutoplayBot::OnGoalSpot(const Game::Session::PlayObjects& play) const {
    const auto* state =
        dynamic_cast<const Game::Level::Player::States::PlayerItemState*>(play.manager->Player->CurrentState());
    if (!state || !_goal.item || state->Item() != _goal.item) return false;
    // A bought area leaves the player standing on its spot: nothing more to wait for there. An
    // upgrade spot offered again may hold no countdown, so a payment lasts while money is owed.
    if (_goal.kind == GoalKind::Pay)
        return play.manager->Model.Cash >= 1 &&
               GoalPicker::PriceOwed(*play.manager, _goal.item, play.staff) > 0;
    // In the elevator the hotels list opens; the panels take it from there.
    if (_goal.kind == GoalKind::Ride) return true;
    return _goal.item->Model().Duration > 0.0f;
}

bool AutoplayBot::IsAvoided(const Goal& goal) const {
    return std::any_of(_avoided.begin(), _avoided.end(),
                       [&](const Avoid& a) { return a.until > _time && a.goal.Same(goal); });
}

void AutoplayBot::AvoidGoal(double seconds) {
    char line[120];
    std::snprintf(line, sizeof line, "autoplay %.2f s: giving up on the goal at (%.1f, %.1f) for %.0f s",
                  _time, _goal.position.x, _goal.position.z, seconds);
    Game::Logger::Log::Info(line);
    std::erase_if(_avoided, [this](const Avoid& a) { return a.until <= _time; });
    _avoided.push_back({_goal, _time + seconds});
    SetGoal(Goal{});
    _nextThink = 0.0;
}

void AutoplayBot::SetGoal(const Goal& goal) {
    if (goal.kind != GoalKind::None && !goal.Same(_goal)) {
        static constexpr const char* kNames[kGoalKinds] = {
            "none", "serve the desk", "clean", "deliver paper", "fetch paper", "collect cash",
            "pay",  "ride",           "wait",  "step off"};
        char line[160];
        std::snprintf(line, sizeof line, "autoplay %.2f s: %s at (%.1f, %.1f), wallet %lld", _time,
                      kNames[static_cast<int>(goal.kind)], goal.position.x, goal.position.z,
                      static_cast<long long>(_wallet));
        Game::Logger::Log::Info(line);
    }
    const bool waiting = !_waits.empty() && _waits.back().to < 0.0;
    if (goal.kind == GoalKind::Wait && !waiting) {
        const int hotel = _play.manager ? _play.manager->Model.Hotel : 0;
        const int level = _play.manager ? _play.manager->Model.LoadLvl() : 0;
        _waits.push_back({_time, -1.0, hotel, level});
    } else if (goal.kind != GoalKind::Wait && goal.kind != GoalKind::None && waiting) {
        _waits.back().to = _time;
    }
    _goal = goal;
    _goalFrom = _playerAt;
    _path.clear();
    _corner = 0;
    _nextPath = 0.0;
    _bestRemaining = std::numeric_limits<float>::max();
    _bestAt = _time;
    _standingSince = -1.0;
    _nudges = 0;
    _goalOverdue = false;
    _setOffAt = _time;
    if (_hesitation > 0.0 && goal.kind != GoalKind::None)
        _setOffAt += _runtime.GetRandom().Range(0.0f, static_cast<float>(_hesitation));
}

void AutoplayBot::Think(const Game::Session::PlayObjects& play) {
    if (_time < _nextThink) return;
    _nextThink = _time + kThinkEvery;
    const Game::Managers::GameManager& manager = *play.manager;
    _wallet = manager.Model.Cash;
    // Busy on the goal's spot: the stay ends by itself; a step off ends where it leads.
    if (OnGoalSpot(play) || _goal.kind == GoalKind::StepOff) return;

    const glm::vec3 player = manager.Player->Transform()->Position();
    const std::vector<Goal> goals = GoalPicker::Candidates(
        manager, player, [this](const Goal& goal) { return IsAvoided(goal); }, play.staff);
    const Goal* best = &goals.front();
    bool overdue = false;
    // Guests keep the desk and the rooms busy: paper for the cabins, cash that waits in a pile, a
    // purchase the wallet could make and the ride to the next hotel get their turn once they have
    // waited long enough.
    for (GoalKind kind :
         {GoalKind::Deliver, GoalKind::Fetch, GoalKind::CollectCash, GoalKind::Pay, GoalKind::Ride}) {
        const auto first =
            std::find_if(goals.begin(), goals.end(), [kind](const Goal& goal) { return goal.kind == kind; });
        double& since = _waitingSince[static_cast<std::size_t>(kind)];
        if (first == goals.end()) {
            since = -1.0;
        } else if (since < 0.0) {
            since = _time;
        } else if (_time - since >= kOverdue && best->kind < kind) {
            best = &*first;
            overdue = true;
        }
    }
    // As good as the best, or taken out of turn and still open: keep it, so that two similar spots do
    // not pull the bot to and fro.
    for (const Goal& goal : goals) {
        if (goal.Same(_goal) && (goal.kind == best->kind || _goalOverdue)) return;
    }
    if (best->kind == GoalKind::Wait && IsAvoided(*best)) {
        SetGoal(Goal{});
        return;
    }
    // Its turn has come: the next one of that kind waits its time again.
    _waitingSince[static_cast<std::size_t>(best->kind)] = -1.0;
    SetGoal(*best);
    _goalOverdue = overdue;
}

void AutoplayBot::Drive(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input) {
    if (_goal.kind == GoalKind::None) {
        _finger.Release(input);
        return;
    }
    if (_time < _setOffAt) {
        _finger.Release(input);
        _bestAt = _time;  // looking round is not being stuck
        return;
    }
    const glm::vec3 player = play.manager->Player->Transform()->Position();
    _playerAt = player;
    const float distance = FloorDistance(player, _goal.position);
    if (_goal.stand && distance < _goal.radius * kStandFraction) {
        _finger.Release(input);
        _bestAt = _time;
        if (_goal.kind == GoalKind::Fetch)
            StandAtStore(play);
        else
            KeepStanding(play, input);
        if (_goal.kind == GoalKind::Ride) AskForTheHotels(play, input);
        return;
    }
    _standingSince = -1.0;
    if (!_goal.stand && distance < _goal.radius * kPassFraction) {
        // Picked up on the way; the next goal is chosen in the next frame.
        SetGoal(Goal{});
        _nextThink = 0.0;
        return;
    }
    // The stick is off while progress icons fly or a screen is up: wait for it.
    if (!play.joystick->IsActiveAndEnabled()) {
        _finger.Release(input);
        _bestAt = _time;
        return;
    }
    glm::vec3 direction = NextCorner(player) - player;
    direction.y = 0.0f;
    if (glm::length(direction) < 1e-3f) direction = _goal.position - player;
    Steer(play, input, direction);
    CheckProgress();
}

void AutoplayBot::KeepStanding(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input) {
    if (_standingSince < 0.0 || OnGoalSpot(play) || !_goal.item) {
        _standingSince = _time;
        return;
    }
    if (_time - _standingSince < kRetakeAfter) return;
    // Still idle or paused on an open spot (a pause after a purchase does not look for spots): a
    // small step on the spot makes the player take it.
    if (!GoalPicker::IsRegistered(*play.manager, _goal.item)) return;
    if (++_nudges > kMaxNudges) {
        AvoidGoal(kAvoidUntaken);
        return;
    }
    _standingSince = _time;
    const glm::vec3 player = play.manager->Player->Transform()->Position();
    if (play.joystick->IsActiveAndEnabled()) Steer(play, input, _goal.position - player);
}

void AutoplayBot::AskForTheHotels(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input) {
    if (!OnGoalSpot(play)) {
        _ridingSince = -1.0;
        return;
    }
    if (_ridingSince < 0.0) _ridingSince = _time;
    if (_time - _ridingSince < kRideWait) return;
    _ridingSince = _time;
    auto* bar = ScreenButtons::FindHud<Game::UI::Hud::GamePlayHudView>(*play.gameView);
    if (bar && ScreenButtons::Tap(input, _finger, bar->HotelsButton().Owner())) {
        char line[120];
        std::snprintf(line, sizeof line, "autoplay %.2f s: no hotels list in the elevator; pressing Hotels", _time);
        Game::Logger::Log::Info(line);
    }
}

void AutoplayBot::StandAtStore(const Game::Session::PlayObjects& play) {
    if (_standingSince < 0.0) {
        _standingSince = _time;
        return;
    }
    // Stopped, and the roll had its time to land: the next roll needs another stop.
    if (_time - _standingSince < kPickUpDwell ||
        !dynamic_cast<const Game::Level::Player::States::PlayerIdleState*>(play.manager->Player->CurrentState()))
        return;
    const glm::vec3 spot = _goal.position;
    glm::vec3 away = _goalFrom - spot;
    away.y = 0.0f;
    if (glm::length(away) < 0.3f) away = {0.0f, 0.0f, -1.0f};
    Goal step;
    step.kind = GoalKind::StepOff;
    step.position = spot + glm::normalize(away) * kStepOffDistance;
    step.radius = 0.5f;
    SetGoal(step);
}

glm::vec3 AutoplayBot::NextCorner(const glm::vec3& player) {
    if (_path.empty() || _time >= _nextPath) {
        _nextPath = _time + kPathEvery;
        if (!_runtime.GetNavigation().FindPath(player, _goal.position, _path)) _path.clear();
        _corner = 1;
        // How far is still to walk, to tell whether the player gets anywhere.
        float remaining = 0.0f;
        glm::vec3 from = player;
        for (std::size_t i = 1; i < _path.size(); ++i) {
            remaining += FloorDistance(from, _path[i]);
            from = _path[i];
        }
        if (_path.size() < 2) remaining = FloorDistance(player, _goal.position);
        if (remaining < _bestRemaining - kProgressStep) {
            _bestRemaining = remaining;
            _bestAt = _time;
        }
    }
    if (_path.size() < 2) return _goal.position;
    while (_corner + 1 < _path.size() && FloorDistance(player, _path[_corner]) < kCornerReached) ++_corner;
    return _path[_corner];
}

void AutoplayBot::CheckProgress() {
    if (_time - _bestAt > kStuckAfter) AvoidGoal(kAvoidStuck);
}

void AutoplayBot::Steer(const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input, const glm::vec3& direction) {
    // A drag that the stick dropped (it was switched off and on) starts again.
    if (_finger.IsDown() && !play.joystick->IsTouched()) _finger.Release(input);
    const glm::vec2 offset = Steering::DragOffset(Steering::StickFor(direction, play.camera->Yaw()),
                                                  StickFinger::RadiusPixels(*play.joystick) * kDragFraction);
    if (!_finger.IsDown()) {
        _finger.Press(input, *play.joystick, offset);
    } else if (Steering::AngleBetween(_finger.Offset(), offset) >= kSteerTolerance) {
        _finger.Move(input, offset);
    }
}

}  // namespace Autoplay
