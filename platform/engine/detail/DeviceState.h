#pragma once

#include <set>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/math/Rect.h"

namespace Platform::Engine::detail {

// The screen and keyboard state of one application (Screen and Input read it).
struct DeviceState {
    int width = 0;
    int height = 0;
    Rect safeArea;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int sleepTimeout = -2;       // SleepTimeout::SystemSetting
    int vSyncCount = 1;
    bool multiTouchEnabled = true;

    std::set<KeyCode> held;
    std::set<KeyCode> pendingDown;  // reported since the current frame began
    std::set<KeyCode> pendingUp;
    std::set<KeyCode> down;  // what the current frame reports
    std::set<KeyCode> up;

    // The primary pointer: where it is, whether it is held, what was reported since the last frame,
    // and the touch the current frame reports.
    Vector2 pointerPosition;
    bool pointerHeld = false;
    bool pointerPendingDown = false;
    bool pointerPendingUp = false;
    bool touchActive = false;
    Touch touch;
    Vector2 touchFramePosition;

    std::string pendingText;
    std::string text;

    // The on-screen keyboard (shown, its height in pixels, its own input line hidden) and the
    // system clipboard's text.
    bool keyboardVisible = false;
    float keyboardHeight = 0;
    bool keyboardHidesInput = false;
    std::string clipboard;

    // A frame begins: what was reported since the last one becomes this frame's.
    void BeginFrame() {
        down = std::move(pendingDown);
        up = std::move(pendingUp);
        pendingDown.clear();
        pendingUp.clear();
        text = std::move(pendingText);
        pendingText.clear();

        if (touchActive && touch.phase == TouchPhase::Ended) touchActive = false;
        const Vector2 delta{pointerPosition.x - touchFramePosition.x, pointerPosition.y - touchFramePosition.y};
        if (pointerPendingDown && !touchActive) {
            pointerPendingDown = false;
            touchActive = true;
            touch = Touch{0, pointerPosition, {}, TouchPhase::Began};
        } else if (touchActive && pointerPendingUp) {
            pointerPendingUp = false;
            touch = Touch{0, pointerPosition, delta, TouchPhase::Ended};
        } else if (touchActive) {
            const bool moved = delta.x != 0 || delta.y != 0;
            touch = Touch{0, pointerPosition, delta, moved ? TouchPhase::Moved : TouchPhase::Stationary};
        } else {
            pointerPendingUp = false;
        }
        touchFramePosition = pointerPosition;
    }
};

}  // namespace Platform::Engine::detail
