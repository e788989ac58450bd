#pragma once

namespace Lanmere::Corvane::Tools {

// The ad-avoidance penalty. This build applies none; Init (the late start-up step) only notes its
// call.
// Main thread.
class PenaltyManager {
public:
    PenaltyManager() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
