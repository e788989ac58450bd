#pragma once

namespace Lanmere::Corvane::GameData {

// Frame-rate sampling and stability. This build samples nothing; Init (the start-up step that would
// start the per-frame sampling) only notes its call.
// Main thread.
class FPSTracker {
public:
    FPSTracker() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
