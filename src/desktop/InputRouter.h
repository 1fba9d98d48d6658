#pragma once

#include <glm/glm.hpp>

#include "engine/UI/VirtualStick.h"

union SDL_Event;

namespace Engine::UI {
class EventSystem;
}

namespace Desktop {

// Turns SDL input into the event system's pointers and keys. The left mouse button is pointer 0
// (the joystick's finger); touch fingers are pointers 1000 + finger id. Positions arrive in window
// coordinates and are scaled to the event system's screen size. WASD and the arrows also make a
// walking direction for the virtual stick.
class InputRouter {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFingerPointer = 1000;

    explicit InputRouter(Engine::UI::EventSystem& events) : events_(events) {}

    // Feeds one event; window size in window coordinates. Answers whether the event was used.
    bool Handle(const SDL_Event& event, const glm::vec2& windowSize);
    // The walking keys held now; inactive while a text field is being edited.
    Engine::UI::VirtualStick Stick() const;

    // The event system's key code for an SDL scancode; Key::None for keys the game does not use.
    static int KeyFromScancode(int scancode);
    // A unit-length (or zero) direction from four held keys.
    static Engine::UI::VirtualStick StickFromKeys(bool up, bool down, bool left, bool right);

private:
    glm::vec2 ToScreen(float x, float y, const glm::vec2& windowSize) const;

    Engine::UI::EventSystem& events_;
};

}  // namespace Desktop
