#pragma once

namespace Lanmere::Corvane::Tools {

// The ad-avoidance penalty. This build applies none; Init (the late start-up step) only notes its
// call, and the watched-interstitial ratio is 1 (nothing missed) unless a test sets it.
// Main thread.
class PenaltyManager {
public:
    PenaltyManager() = delete;

    static void Init();

    // Watched / (watched + missed) interstitials over the kept sessions; 1 when none was missed.
    static float GetWatchedInterstitialRatio();

    static void SetWatchedInterstitialRatioForTests(float ratio);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Tools
