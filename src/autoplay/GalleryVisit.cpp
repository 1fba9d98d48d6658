/*
 * Runs the gallery trip as a small state machine that moves on by at most one tap or wheel turn
 * per call. The closed phase polls for a character worth switching to; once the players button has
 * been tapped, the later phases find the slot, tap select and tap close. One time stamp says when
 * the next action is due and another when the current phase began, so a phase that gets nowhere
 * runs into a timeout. While a visit lasts the answer is true, which keeps the bot from walking.
 */
#include "autoplay/GalleryVisit.h"

#include <cstdio>

#include "autoplay/ScreenButtons.h"
#include "autoplay/StickFinger.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "game/Config/GameConfig.h"
#include "game/Core/Inject/Context.h"
#include "game/Level/Player/PlayerController.h"
#include "game/Level/Player/UnlockConditionModel.h"
#include "game/Logger/Log.h"
#include "game/Managers/GameManager.h"
#include "game/Session/PlayObjects.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/PlayersHud/PlayerSlotView.h"
#include "game/UI/Hud/PlayersHud/PlayersHudView.h"

namespace Autoplay {
namespace {

using Game::UI::Hud::PlayersHud::PlayersHudView;

// How often the bot asks itself whether a better character is free, and how long it reads each
// step of the gallery.
constexpr double kCheckEvery = 5.0;
constexpr double kRead = 0.8;
constexpr double kScrollEvery = 0.2;
// A gallery that does not do what the bot expects is left alone for this long.
constexpr double kGiveUpFor = 60.0;
// Counted from the last phase change, not from the last tap, so all the scrolling to one slot
// shares it: after the 0.8 s read, about 26 wheel turns at 0.2 s each.
constexpr double kStepTimeout = 6.0;

void Note(double time, const char* what, int character) {
    char line[160];
    std::snprintf(line, sizeof line, "autoplay %.2f s: players gallery: %s %d", time, what, character);
    Game::Logger::Log::Info(line);
}

}  // namespace

// Entries without an unlock condition are passed over, and a later unlocked entry replaces an
// earlier one. With 1 and 3 unlocked the result is 3 when 1 is saved, and -1 when 3 is saved.
int GalleryVisit::WantedCharacter(Engine::Runtime& runtime, const Game::Session::PlayObjects& play) {
    Game::Core::Inject::Context* context = Game::Session::PlayObjects::RootContext(runtime);
    if (!context || !context->Has<Game::Config::GameConfig>()) return -1;
    const auto& config = context->Get<Game::Config::GameConfig>();
    int best = -1;
    for (const auto& [index, player] : config.PlayersMap) {
        if (!player.UnlockConditionConfig) continue;
        const Game::Level::Player::UnlockConditionModel unlock(index, *player.UnlockConditionConfig, config,
                                                               *play.manager);
        if (unlock.IsUnlocked()) best = index;
    }
    return best >= 0 && best != play.manager->Model.Player ? best : -1;
}

// An open gallery still has to be closed by a tap, so the long pause is only remembered in _gaveUp
// and applied once the closing phase ends. Restarting _since gives that phase a full timeout of
// its own.
void GalleryVisit::GiveUp(double time, bool galleryOpen) {
    Note(time, "giving up on character", _wanted);
    _gaveUp = true;
    _phase = galleryOpen ? Phase::Closing : Phase::Closed;
    _since = time;
    _nextStep = galleryOpen ? time + kRead : time + kGiveUpFor;
}

bool GalleryVisit::Step(Engine::Runtime& runtime, const Game::Session::PlayObjects& play,
                        Engine::UI::EventSystem& input, StickFinger& finger, double time) {
    PlayersHudView* gallery = ScreenButtons::FindHud<PlayersHudView>(*play.gameView);
    if (!gallery) return false;
    if (_phase == Phase::Closed) {
        if (time < _nextStep) return false;
        // Set before the checks below, so a failed tap on the players button also waits 5 s before
        // the next try.
        _nextStep = time + kCheckEvery;
        _wanted = WantedCharacter(runtime, play);
        if (_wanted < 0) return false;
        if (!ScreenButtons::TapBarButton(input, finger, *play.gameView, &Game::UI::Hud::GamePlayHudView::_playersButton))
            return false;
        Note(time, "opening for character", _wanted);
        _phase = Phase::Opening;
        _since = time;
        _nextStep = time + kRead;
        return true;
    }
    if (time < _nextStep) return true;
    if (time - _since > kStepTimeout) {
        if (_phase == Phase::Closing) {
            // Even the close button did not answer: play on and look again much later.
            _phase = Phase::Closed;
            _nextStep = time + kGiveUpFor;
            return false;
        }
        GiveUp(time, gallery->IsActive());
        return true;
    }
    switch (_phase) {
        case Phase::Opening: {
            // _since stays as it was, so a gallery that never appears ends in the timeout above.
            if (!gallery->IsActive()) return true;
            Engine::Scene::GameObject* slot = nullptr;
            for (const auto& child : gallery->PlayersScroll().Content()->Owner().Children()) {
                auto* view = child->GetComponent<Game::UI::Hud::PlayersHud::PlayerSlotView>();
                if (view && view->Model() && static_cast<int>(view->Model()->Index) == _wanted)
                    slot = child.get();
            }
            if (!slot) {
                GiveUp(time, true);
                return true;
            }
            if (!ScreenButtons::Tap(input, finger, *slot)) {
                // Not in sight yet: the wheel brings the list round to it.
                glm::vec2 list, at;
                ScreenButtons::ScreenCenter(gallery->PlayersScroll().Owner(), list);
                ScreenButtons::ScreenCenter(*slot, at);
                // One turn per pass, its sign chosen by the side of the list's centre the slot
                // lies on; the slot is looked up afresh next time.
                input.PointerScroll(list, {0.0f, at.y > list.y ? -1.0f : 1.0f});
                _nextStep = time + kScrollEvery;
                return true;
            }
            Note(time, "previewing character", _wanted);
            _phase = Phase::Previewing;
            break;
        }
        case Phase::Previewing:
            // Unlike the slot, this button gets a single try.
            if (!ScreenButtons::Tap(input, finger, gallery->SelectButton().Owner())) {
                GiveUp(time, true);
                return true;
            }
            Note(time, "selected character", _wanted);
            _phase = Phase::Closing;
            break;
        case Phase::Closing:
            if (!gallery->IsActive() || ScreenButtons::Tap(input, finger, gallery->CloseButton().Owner())) {
                _phase = Phase::Closed;
                // Returns without reaching the shared lines at the end, which would cut this pause
                // down to kRead.
                _nextStep = time + (_gaveUp ? kGiveUpFor : kCheckEvery);
                _gaveUp = false;
                return true;
            }
            return true;
        case Phase::Closed:
            break;
    }
    // Reached when a tap has moved the visit on: the new phase gets a fresh timeout and a reading
    // pause.
    _since = time;
    _nextStep = time + kRead;
    return true;
}

}  // namespace Autoplay
