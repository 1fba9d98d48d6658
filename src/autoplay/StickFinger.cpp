/*
 * Plays one finger through the event system's pointer calls, as a mouse or touch would. `Press`
 * finds an uncovered spot on the stick and starts a drag, `Move` shifts it, and `Release` lifts it
 * where it last was. `_base` is the origin of the drag: later positions are `_base` plus an
 * offset, so `Move` does nothing until a press has succeeded.
 */
#include "autoplay/StickFinger.h"

#include "autoplay/ScreenButtons.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "game/Plugins/Joystick/Joystick.h"

namespace Autoplay {

namespace {

// Where on the stick's area to put the finger, as fractions of its rectangle, in the order tried.
constexpr glm::vec2 kPlaces[] = {{0.5f, 0.7f}, {0.5f, 0.5f}, {0.3f, 0.8f}, {0.7f, 0.8f}, {0.5f, 0.9f}};

}  // namespace

float StickFinger::RadiusPixels(const Game::Controls::Joystick& joystick) {
    const auto* rect = joystick.Owner().GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    // The radius is in canvas units, so it is converted to pixels; with no canvas it is returned
    // unscaled.
    return canvas ? canvas->CanvasToScreen({joystick._maxRadius, 0.0f}).x : joystick._maxRadius;
}

bool StickFinger::Press(Engine::UI::EventSystem& input, const Game::Controls::Joystick& joystick,
                        const glm::vec2& offset) {
    Release(input);
    const Engine::Scene::GameObject& area = joystick.Owner();
    const auto* rect = area.GetComponent<Engine::UI::RectTransform>();
    const Engine::UI::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!canvas) return false;
    // The layout runs before the rectangle is read, so the press points and the raycast use
    // current positions.
    input.LayoutCanvases();
    const Engine::UI::UIRect drawn = rect->DrawnRect();
    for (const glm::vec2& place : kPlaces) {
        const glm::vec2 press = canvas->CanvasToScreen(drawn.Min() + drawn.Size() * place);
        // A spot counts only if the topmost hit belongs to the stick's area; otherwise the next
        // place is tried.
        if (!ScreenButtons::IsWithin(input.Raycast(press), area)) continue;
        const float length = glm::length(offset);
        // A zero offset has no direction to normalise, so the drag then starts straight up the
        // screen.
        const glm::vec2 toward = length > 0.0f ? offset / length : glm::vec2(0.0f, -1.0f);
        // The stick's base lands where the drag begins, just past the event system's drag threshold.
        _base = press + toward * (input.DragThreshold() + 2.0f);
        // The first move crosses the drag threshold and the second gives the wanted deflection
        // from `_base`.
        input.PointerDown(kPointerId, press);
        input.PointerMove(kPointerId, _base);
        input.PointerMove(kPointerId, _base + offset);
        _offset = offset;
        _down = true;
        ++_presses;
        return true;
    }
    return false;
}

void StickFinger::Move(Engine::UI::EventSystem& input, const glm::vec2& offset) {
    // An unchanged offset sends no event.
    if (!_down || offset == _offset) return;
    _offset = offset;
    input.PointerMove(kPointerId, _base + offset);
}

void StickFinger::Release(Engine::UI::EventSystem& input) {
    if (!_down) return;
    _down = false;
    input.PointerUp(kPointerId, _base + _offset);
}

void StickFinger::Tap(Engine::UI::EventSystem& input, const glm::vec2& point) {
    // Taps share the stick's pointer id, so a held stick is let go first; `_down` stays false
    // afterwards.
    Release(input);
    input.PointerDown(kPointerId, point);
    input.PointerUp(kPointerId, point);
    ++_presses;
}

}  // namespace Autoplay
