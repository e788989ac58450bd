#pragma once

#include "platform/engine/math/Rect.h"

namespace Platform::Engine {

// The device's screen as the engine reports it to the game: its size in pixels, the safe area (the
// part not covered by cut-outs and rounded corners, y counted from the bottom edge) and the four
// permissions that decide into which orientations the app may turn by itself. The values belong to
// the running application: they start from its settings and change when the display (or a test)
// reports a new size or the game sets a permission. A change of size gives every canvas scaler's
// canvas its new factor and resizes every screen-space canvas at once, which tells the components
// of the canvas objects (and of everything laid out on them) that their rectangle changed.
// Main thread; every call needs a live Application.
class Screen {
public:
    Screen() = delete;

    static int Width();
    static int Height();
    // The display (or a test): the screen now has this size. Negative sizes are taken as 0. The safe
    // area is reset to the whole screen.
    static void SetResolution(int width, int height);

    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    // Dots per inch (ApplicationSettings::ScreenDpi).
    static float Dpi();

    static bool AutorotateToPortrait();
    static bool AutorotateToPortraitUpsideDown();
    static bool AutorotateToLandscapeLeft();
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // How long the device waits without input before dimming the screen: SleepTimeout's values
    // (the system's setting unless the game sets one). Only remembered here.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

// The values of Screen::SleepTimeout that are not seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// Frame pacing by the display: the number of vertical blanks each frame waits for (0: none; 1
// unless set). Only remembered here; the window's own pacing does not read it.
struct QualitySettings {
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace Platform::Engine
