#pragma once

// Stand-in for the device's native view that covers the bottom of the screen below the app's own
// drawing (the ad layer reserves it under a banner): one view at most, Create(px) makes it with a
// height in screen pixels (shown), Destroy removes it, Show and Hide switch it. Nothing native is
// made: the state is kept and every call is recorded, and the display draws the view as an opaque
// rectangle along the bottom edge of the frame while it exists and is shown. Main thread.

#include <string>
#include <vector>

namespace Platform::Services {

class BottomScreenBlocker {
public:
    BottomScreenBlocker() = delete;

    static void Create(int heightPixels);
    static void Destroy();
    static void Show();
    static void Hide();

    static bool Exists();
    static bool Visible();
    // The height the view was made with; 0 without a view.
    static int HeightPixels();
    // Every call so far: "Create(200)", "Destroy", "Show", "Hide".
    static const std::vector<std::string>& Calls();

    static void ResetForTests();
};

}  // namespace Platform::Services
