#pragma once

namespace Lanmere::Corvane::GameData {

// Reports the device's visual preferences (dark mode, font size, display size) as "visual_prefs",
// once per installation, at the first open. Main thread.
class NativeDataManager {
public:
    NativeDataManager() = delete;

    // Start-up step: LogVisualPrefs now and at every session start.
    static void Init();
    // Sends "visual_prefs" when this start is the first open; otherwise nothing.
    static void LogVisualPrefs();

    // Test fixtures: stops following session starts.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::GameData
