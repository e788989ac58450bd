#pragma once

#include <string>

namespace Platform::Engine {

// The phone's on-screen keyboard as the app sees it: whether it is shown and how high it is (screen
// pixels), and whether it hides its own line that echoes the typed text. The platform (or a test)
// reports showing and hiding; a desktop never shows it. The state belongs to the running
// application. Main thread; every call needs a live Application.
class TouchScreenKeyboard {
public:
    TouchScreenKeyboard() = delete;

    static bool Visible();
    static float Height();
    static bool HideInput();
    static void SetHideInput(bool hide);

    // The platform or a test: the keyboard came up at that height, or went down (height 0).
    static void SetVisible(bool visible, float height = 0);
};

// The system clipboard's text (UTF-8; empty when it holds none). The state belongs to the running
// application. Main thread; every call needs a live Application.
class Clipboard {
public:
    Clipboard() = delete;

    static const std::string& Text();
    static void SetText(std::string text);
};

}  // namespace Platform::Engine
