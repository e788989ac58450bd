#pragma once

#include <cstdint>

namespace Platform::Engine {

// Keyboard keys, with the engine's numbers (the printable ones are their ASCII codes). Escape
// doubles as the phone's back key.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
};

// The keyboard as the engine reports it: which keys are held, and which went down or up in the
// current frame. The display (or a test) reports presses and releases between or during frames; each
// shows as "down" or "up" for the whole of the next frame, as the engine's input does. The state
// belongs to the running application. Main thread; every call needs a live Application.
class Input {
public:
    Input() = delete;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The display or a test: a key went down or came up.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
};

}  // namespace Platform::Engine
