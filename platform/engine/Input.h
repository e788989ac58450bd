#pragma once

#include <cstdint>

namespace Platform::Engine {

// Keyboard keys the game reads. Escape doubles as the phone's back key.
enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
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
