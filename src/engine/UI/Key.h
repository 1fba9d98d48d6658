#pragma once

namespace Engine::UI {

// Key codes. Letters and digits are their upper-case ASCII codes, so Key::A == 'A'; lower-case
// letters given to the event system are taken as upper case.
struct Key {
    enum Code : int {
        None = 0,
        Backspace = 8,
        Tab = 9,
        Return = 13,
        Escape = 27,
        Space = 32,
        Digit0 = '0',
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        A = 'A',
        B,
        C,
        D,
        E,
        F,
        G,
        H,
        I,
        J,
        K,
        L,
        M,
        N,
        O,
        P,
        Q,
        R,
        S,
        T,
        U,
        V,
        W,
        X,
        Y,
        Z,
        Delete = 127,
        Left = 256,
        Right,
        Up,
        Down,
        F1 = 300,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
    };

    static constexpr int Normalize(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }
};

}  // namespace Engine::UI
