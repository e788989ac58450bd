#pragma once

namespace Game {

// Remembers, for the whole process, whether the loader's once-per-process steps have run: the first
// Initialize sets the target frame rate to 120, turns vertical sync and multi-touch off and marks
// itself initialised; later calls do nothing. App-wide and lazy, so a second loader visit (after a
// long stay in the background) skips those steps.
class LoaderInitializationHelper final {
public:
    static constexpr int TARGET_FRAME_RATE = 120;

    void Initialize();
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Game
