#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/Vector2.h"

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

// The phase of a touch in the current frame, with the engine's numbers.
enum class TouchPhase {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

// One finger on the screen as the current frame sees it; positions in screen pixels, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The keyboard, the primary pointer and typed text as the engine reports them: which keys are held,
// and which went down or up in the current frame. The display (or a test) reports presses and
// releases between or during frames; each shows as "down" or "up" for the whole of the next frame,
// as the engine's input does. The primary pointer (the mouse's left button, or the first finger) is
// touch 0 while it is down: Began in the frame after the press, then Moved or Stationary, Ended in
// the frame after the release (a press and release between two frames give Began, then Ended).
// Text typed since the last frame is the frame's InputString ("\b" for Backspace and "\n" for
// Return, as the engine reports them). The state belongs to the running application. Main thread;
// every call needs a live Application.
class Input {
public:
    Input() = delete;

    static int TouchCount();
    // The touch of that index; an index out of range gives a touch with phase Canceled.
    static Touch GetTouch(int index);
    static Vector2 MousePosition();
    // Button 0 is the primary pointer; other buttons are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static const std::string& InputString();
    // Whether more than one touch is reported at a time (true unless set). There is only one
    // pointer here, so only the setting is kept.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // The display or a test: the primary pointer went down, moved (held or hovering) or came up.
    // A press or release answers whether it is the app's: false when a native view over the app
    // took the press (SetNativeViewTakers), and the display then keeps it from the event system too.
    static bool PointerPressed(Vector2 position);
    static void PointerMoved(Vector2 position);
    static bool PointerReleased(Vector2 position);
    // The display or a test: text was typed (UTF-8).
    static void TypeText(std::string_view text);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // The display or a test: a key went down or came up.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);

    // A native view over the app (a full-screen ad) takes the device's input while it is shown, as
    // the device gives it to the view on top: a key press or a pointer press (screen pixels, y up)
    // that its taker takes never reaches the app, nor does its release. The owner of the view sets
    // its takers once (a null taker takes nothing) and they answer false while the view is not
    // shown. Process-wide; main thread only.
    using KeyTaker = bool (*)(KeyCode key);
    using PointerTaker = bool (*)(Vector2 position);
    static void SetNativeViewTakers(KeyTaker keys, PointerTaker pointer);
};

}  // namespace Platform::Engine
