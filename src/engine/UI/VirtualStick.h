#pragma once

namespace Engine::UI {

// A direction from the keyboard (WASD, arrows), set by the window front end once per frame; the
// on-screen joystick reads it when no finger steers. x to the right, y up, each in [-1, 1].
struct VirtualStick {
    float x = 0.0f;
    float y = 0.0f;
    bool active = false;
};

}  // namespace Engine::UI
