#include "autoplay/ShopVisit.h"

#include <cstdio>

#include "autoplay/ScreenButtons.h"
#include "autoplay/StickFinger.h"
#include "engine/Ads/AdNetwork.h"
#include "engine/Runtime.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem.h"
#include "game/Logger/Log.h"
#include "game/Session/PlayObjects.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/HouseAdView.h"
#include "game/UI/Hud/ShopHud/ShopHudView.h"

namespace Autoplay {
namespace {

using Game::UI::Hud::ShopHud::ShopHudView;

// How often the bot looks into the shop, and how long it reads it before each press.
constexpr double kVisitEvery = 45.0;
constexpr double kRead = 0.8;
// A watch that shows no ad by then (none loaded) is given up until the next visit.
constexpr double kWatchTimeout = 4.0;
constexpr double kStepTimeout = 8.0;

void Note(double time, const char* what) {
    char line[160];
    std::snprintf(line, sizeof line, "autoplay %.2f s: shop: %s", time, what);
    Game::Logger::Log::Info(line);
}

Game::UI::Hud::HouseAdView* FindHouseAd(const Game::UI::GameView& gameView) {
    std::vector<Game::UI::Hud::HouseAdView*> views;
    gameView.Owner().GetComponentsInChildren(views, true);
    return views.empty() ? nullptr : views.front();
}

}  // namespace

bool ShopVisit::Step(Engine::Runtime& runtime, const Game::Session::PlayObjects& play, Engine::UI::EventSystem& input,
                     StickFinger& finger, double time) {
    // A full-screen ad holds everything up; its close button ends it once it may.
    Engine::Ads::AdNetwork* network = runtime.FindAdNetwork();
    if (network && network->Shown()) {
        finger.Release(input);
        if (time >= _nextStep) {
            _nextStep = time + kRead;
            auto* houseAd = FindHouseAd(*play.gameView);
            if (auto* close = houseAd ? houseAd->ClosableButton() : nullptr) {
                if (ScreenButtons::Tap(input, finger, close->Owner())) Note(time, "closing the ad");
            }
        }
        _since = time;
        return true;
    }
    ShopHudView* shop = ScreenButtons::FindHud<ShopHudView>(*play.gameView);
    if (!shop) return false;
    if (_phase == Phase::Closed) {
        // Left open by a press that missed: shut it before walking on.
        if (shop->IsActive()) {
            finger.Release(input);
            // A screen over the shop (the hotels list the elevator opened) goes first: trying the
            // hidden close button for ever would hold the bot still.
            return ScreenButtons::Tap(input, finger, shop->CloseBtn().Owner());
        }
        if (time < _nextStep) return false;
        _nextStep = time + kVisitEvery;
        if (!ScreenButtons::TapBarButton(input, finger, *play.gameView, &Game::UI::Hud::GamePlayHudView::_shopButton))
            return false;
        Note(time, "opening");
        _phase = Phase::Opening;
        _since = time;
        _nextStep = time + kRead;
        return true;
    }
    if (time < _nextStep) return true;
    const bool open = shop->IsActive();
    if (time - _since > kStepTimeout || (!open && _phase != Phase::Opening)) {
        _phase = open ? Phase::Closing : Phase::Closed;
        _since = time;
        _nextStep = open ? time + kRead : time + kVisitEvery;
        if (open) return true;
        return false;
    }
    switch (_phase) {
        case Phase::Opening: {
            if (!open) return true;
            for (auto* product : shop->ProductForAds()) {
                if (product->Config().Reward != Game::Config::ShopProduct::ShopProductReward::Cash) continue;
                if (!product->IsInteractable() || !product->Button()) continue;
                if (ScreenButtons::Tap(input, finger, product->Button()->Owner())) {
                    Note(time, ("watching an ad for " + product->Config().ID).c_str());
                    _phase = Phase::Watching;
                    _since = time;
                    _nextStep = time + kWatchTimeout;
                    return true;
                }
            }
            _phase = Phase::Closing;
            _nextStep = time + kRead;
            return true;
        }
        case Phase::Watching:
            // The ad came and went (or never came): nothing more to do here this visit.
            _phase = Phase::Closing;
            _nextStep = time + kRead;
            return true;
        case Phase::Closing:
            ScreenButtons::Tap(input, finger, shop->CloseBtn().Owner());
            Note(time, "closing");
            _phase = Phase::Closed;
            _nextStep = time + kVisitEvery;
            return true;
        case Phase::Closed:
            return false;
    }
    return false;
}

}  // namespace Autoplay
