/*
 * Finds which buttons get an open panel out of the way and turns a chosen widget into a finger
 * tap. Find walks the game view's screens, asks IsPanel about each class and stops at the first
 * shown panel that offers a button; the hotels list gets its own choice of one button. Tap then
 * works on any widget: it lays out the canvases, finds the middle, checks what a press there would
 * hit and only then moves the finger.
 */
#include "autoplay/ScreenButtons.h"

#include <array>
#include <string>
#include <string_view>

#include "autoplay/StickFinger.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "game/Core/TypeName.h"
#include "game/UI/Core/BaseHud.h"
#include "game/UI/GameView.h"
#include "game/UI/Hud/GamePlayHudView.h"
#include "game/UI/Hud/HotelSlotView.h"
#include "game/UI/Hud/HotelsHudView.h"

namespace Autoplay {

namespace {

// The views of the panels that stop play until a button is pressed.
constexpr std::array<std::string_view, 3> kPanelViews{"LevelUpHudView", "RoomUpgradeHudView", "HotelsHudView"};

// The length test must come first: for a shorter text the subtraction would wrap round and substr
// would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// In the hotels list: on to the next hotel after the one played (the lowest scene index above it),
// or, with none ahead, the close button.
Engine::UI::Button* NextHotelButton(const Game::UI::Hud::HotelsHudView& hotels) {
    const Engine::Scene::GameObject* list = hotels.Container();
    if (!list) return hotels.CloseButton();
    // Stays 0 when no shown slot is the current one, so the lowest index above 0 is chosen.
    int current = 0;
    for (const auto& child : list->Children()) {
        const auto* slot = child->GetComponent<Game::UI::Hud::HotelSlotView>();
        if (slot && child->ActiveSelf() && slot->IsCurrent()) current = slot->SceneIndex();
    }
    Engine::UI::Button* best = nullptr;
    int bestIndex = 0;
    for (const auto& child : list->Children()) {
        const auto* slot = child->GetComponent<Game::UI::Hud::HotelSlotView>();
        Engine::UI::Button* button = slot ? slot->Button() : nullptr;
        // A slot that is hidden or cannot be pressed is passed over, so with hotel 2 current and 3
        // not interactable the choice falls on 4.
        if (!button || !child->ActiveSelf() || !button->Owner().ActiveSelf() || !button->IsInteractable()) continue;
        // Slots may come in any order: after current 2, seeing 4 and then 3 ends with 3. bestIndex
        // means something only once best is set.
        if (slot->SceneIndex() > current && (!best || slot->SceneIndex() < bestIndex)) {
            best = button;
            bestIndex = slot->SceneIndex();
        }
    }
    return best ? best : hotels.CloseButton();
}

}  // namespace

bool ScreenButtons::IsPanel(const Game::UI::Core::BaseHud& hud) {
    // typeid on the reference gives the view's real class, not BaseHud, so each class gets its own
    // entry, with a "no" remembered as well.
    const std::type_index type(typeid(hud));
    auto known = _isPanel.find(type);
    if (known == _isPanel.end()) {
        const std::string name = Game::Core::TypeName(type);
        bool panel = false;
        for (std::string_view view : kPanelViews) panel = panel || EndsWith(name, view);
        known = _isPanel.emplace(type, panel).first;
    }
    return known->second;
}

// A parent comes before its children, and an inactive object hides its whole subtree. Parents
// above the starting object are not checked, so Find tests ActiveInHierarchy first.
void ScreenButtons::CollectButtons(const Engine::Scene::GameObject& object,
                                   std::vector<Engine::UI::Button*>& out) {
    if (!object.ActiveSelf()) return;
    if (auto* button = object.GetComponent<Engine::UI::Button>(); button && button->IsInteractable())
        out.push_back(button);
    for (const auto& child : object.Children()) CollectButtons(*child, out);
}

std::vector<Engine::UI::Button*> ScreenButtons::Find(const Game::UI::GameView& gameView) {
    std::vector<Engine::UI::Button*> buttons;
    for (Game::UI::Core::BaseHud* hud : gameView.AllHuds()) {
        if (!IsPanel(*hud) || !hud->Owner().ActiveInHierarchy()) continue;
        if (const auto* hotels = dynamic_cast<const Game::UI::Hud::HotelsHudView*>(hud)) {
            if (Engine::UI::Button* choice = NextHotelButton(*hotels)) buttons.push_back(choice);
            break;
        }
        CollectButtons(hud->Owner(), buttons);
        // A shown panel without a pressable button does not end the search; the next screen gets
        // its turn.
        if (!buttons.empty()) break;
    }
    return buttons;
}

// On failure the output point is left untouched, so it must not be used.
bool ScreenButtons::ScreenCenter(const Engine::Scene::GameObject& widget, glm::vec2& out) {
    const auto* rect = widget.GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return false;
    out = canvas->CanvasToScreen(rect->DrawnRect().Center());
    return true;
}

// Walks up the parents; a null object gives false at once.
bool ScreenButtons::IsWithin(const Engine::Scene::GameObject* object, const Engine::Scene::GameObject& root) {
    for (; object; object = object->Parent()) {
        if (object == &root) return true;
    }
    return false;
}

bool ScreenButtons::Tap(Engine::UI::EventSystem& input, StickFinger& finger, const Engine::Scene::GameObject& widget) {
    // Where the widget is drawn now: a grid places new slots when the canvases are laid out.
    input.LayoutCanvases();
    glm::vec2 point;
    // The order matters: the point is set only once ScreenCenter succeeds, and Raycast needs it. A
    // hit on a child of the widget, such as its label, counts too.
    if (!widget.ActiveInHierarchy() || !ScreenCenter(widget, point) || !IsWithin(input.Raycast(point), widget))
        return false;
    finger.Tap(input, point);
    return true;
}

bool ScreenButtons::TapBarButton(Engine::UI::EventSystem& input, StickFinger& finger, const Game::UI::GameView& gameView,
                                 Engine::Scene::Ref<Engine::UI::Button> Game::UI::Hud::GamePlayHudView::*button) {
    auto* bar = FindHud<Game::UI::Hud::GamePlayHudView>(gameView);
    if (!bar || !(bar->*button)) return false;
    // The stick is let go before the tap is tried, so it is released even when the tap then fails.
    finger.Release(input);
    return Tap(input, finger, (bar->*button)->Owner());
}

}  // namespace Autoplay
