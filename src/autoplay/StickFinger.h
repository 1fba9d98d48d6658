#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine::UI {
class EventSystem;
}
namespace Game::Controls {
class Joystick;
}

namespace Autoplay {

// The bot's one finger: it drags the on-screen stick and taps buttons through the event system, like
// any pointer, with its own pointer id.
class StickFinger {
public:
    // The window's mouse and fingers use other ids.
    static constexpr int kPointerId = 7;

    // The stick's largest handle offset in screen pixels.
    static float RadiusPixels(const Game::Controls::Joystick& joystick);

    // Puts the finger on a part of the stick's area that no other widget covers (low on the screen,
    // where a thumb rests) and drags it `offset` pixels from where the stick's base lands. Answers
    // false, with the finger up, when no such part is found.
    bool Press(Engine::UI::EventSystem& input, const Game::Controls::Joystick& joystick, const glm::vec2& offset);
    // Drags the finger to `offset` pixels from the base.
    void Move(Engine::UI::EventSystem& input, const glm::vec2& offset);
    // Lifts the finger, if it is down.
    void Release(Engine::UI::EventSystem& input);
    // A press and release on one screen point.
    void Tap(Engine::UI::EventSystem& input, const glm::vec2& point);

    bool IsDown() const { return _down; }
    // How far the finger is from the stick's base, in pixels.
    const glm::vec2& Offset() const { return _offset; }
    // Presses on the stick and taps so far.
    std::uint64_t Presses() const { return _presses; }

private:
    bool _down = false;
    glm::vec2 _base{0.0f};
    glm::vec2 _offset{0.0f};
    std::uint64_t _presses = 0;
};

}  // namespace Autoplay
