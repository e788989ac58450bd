#pragma once

#include <set>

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

    std::set<KeyCode> held;
    std::set<KeyCode> pendingDown;  // reported since the current frame began
    std::set<KeyCode> pendingUp;
    std::set<KeyCode> down;  // what the current frame reports
    std::set<KeyCode> up;

    // A frame begins: what was reported since the last one becomes this frame's.
    void BeginFrame() {
        down = std::move(pendingDown);
        up = std::move(pendingUp);
        pendingDown.clear();
        pendingUp.clear();
    }
};

}  // namespace Platform::Engine::detail
