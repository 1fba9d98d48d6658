/*
 * Translates SDL events into the UI event system's pointer, key and text calls, and derives a
 * movement stick from the held keys. `Handle` answers whether it passed an event on. Mouse
 * positions go through `ToScreen`, while touches, which arrive as fractions, are scaled directly.
 * The event system holds the key state, so `Stick` reads what earlier `Handle` calls left there
 * and should be asked after the frame's events are in.
 */
#include "desktop/InputRouter.h"

#include <SDL.h>

#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Key.h"

namespace Desktop {

using Engine::UI::Key;
using Engine::UI::VirtualStick;

// Window units and screen pixels differ on high-density displays. With a window 540 wide and a
// screen 1080 wide, x 270 becomes 540. A window without area would divide by zero, so the point is
// then returned as it came.
glm::vec2 InputRouter::ToScreen(float x, float y, const glm::vec2& windowSize) const {
    const glm::vec2 screen = events_.ScreenSize();
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return {x, y};
    return {x * screen.x / windowSize.x, y * screen.y / windowSize.y};
}

bool InputRouter::Handle(const SDL_Event& event, const glm::vec2& windowSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse clicks; the finger events below carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            const glm::vec2 p =
                ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y), windowSize);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                events_.PointerDown(kMousePointer, p);
            else
                events_.PointerUp(kMousePointer, p);
            return true;
        }
        case SDL_MOUSEMOTION: {
            // Motion made up from a touch is dropped, or one finger would drive two pointers.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            const glm::vec2 p =
                ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), windowSize);
            events_.PointerMove(kMousePointer, p);  // ignored unless the button is down
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            int x = 0, y = 0;
            // The wheel position is taken from SDL's mouse state, which is in window units and so
            // needs the same scaling as a click.
            SDL_GetMouseState(&x, &y);
            glm::vec2 notches{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            // SDL marks reversed scrolling instead of undoing it; negating gives one sign
            // convention for both settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            events_.PointerScroll(ToScreen(static_cast<float>(x), static_cast<float>(y), windowSize), notches);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const glm::vec2 p = glm::vec2(event.tfinger.x, event.tfinger.y) * events_.ScreenSize();
            // SDL's finger ids are 64-bit, so the low 16 bits are kept to bound the pointer id:
            // finger 65538 becomes offset 2. The same finger gets the same id from down to up,
            // which ties its events together.
            const int id = kFirstFingerPointer + static_cast<int>(event.tfinger.fingerId & 0xffff);
            if (event.type == SDL_FINGERDOWN)
                events_.PointerDown(id, p);
            else if (event.type == SDL_FINGERMOTION)
                events_.PointerMove(id, p);
            else
                events_.PointerUp(id, p);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Scancodes name physical key positions, so W, A, S and D keep their places on other
            // keyboard layouts.
            const int key = KeyFromScancode(event.key.keysym.scancode);
            if (key == Key::None) return false;
            if (event.type == SDL_KEYDOWN)
                events_.KeyDown(key);
            else
                events_.KeyUp(key);
            return true;
        }
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8 with layout and modifiers applied, apart from
            // the key events, which report only which key moved.
            events_.TextInput(event.text.text);
            return true;
        default:
            return false;
    }
}

int InputRouter::KeyFromScancode(int scancode) {
    // Relies on `Key` numbering its letters in a row, as SDL does: scancode C is A plus 2 and
    // gives `Key::A + 2`. The digit and function key ranges below work the same way.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Key::A + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Key::Digit1 + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Key::F1 + (scancode - SDL_SCANCODE_F1);
    // SDL places 0 after 9, so it falls outside the digit range above and needs its own case.
    switch (scancode) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        // Both Enter keys become one key, so listeners cannot tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        default:
            return Key::None;
    }
}

VirtualStick InputRouter::StickFromKeys(bool up, bool down, bool left, bool right) {
    VirtualStick stick;
    // Opposite keys cancel: left and right together give 0.
    stick.x = static_cast<float>(right) - static_cast<float>(left);
    stick.y = static_cast<float>(up) - static_cast<float>(down);
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    // Scaling to length 1 keeps diagonals from being faster: up and right give (1, 1), then about
    // (0.71, 0.71). With nothing held, or only cancelling keys, the division is skipped and
    // `active` is not set.
    if (length > 0.0f) {
        stick.x /= length;
        stick.y /= length;
        stick.active = true;
    }
    return stick;
}

VirtualStick InputRouter::Stick() const {
    // Typing a W into a text field is not a step forward.
    if (Engine::Scene::GameObject* selected = events_.Selected()) {
        if (auto* field = selected->GetComponent<Engine::UI::InputField>(); field && field->IsFocused())
            return {};
    }
    // Letters and arrows are joined by "or", so holding W and Up together counts once, while W
    // with Down cancels out.
    return StickFromKeys(events_.GetKey(Key::W) || events_.GetKey(Key::Up),
                         events_.GetKey(Key::S) || events_.GetKey(Key::Down),
                         events_.GetKey(Key::A) || events_.GetKey(Key::Left),
                         events_.GetKey(Key::D) || events_.GetKey(Key::Right));
}

}  // namespace Desktop
