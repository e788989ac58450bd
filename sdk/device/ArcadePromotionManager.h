#pragma once

namespace Lanmere::Corvane::Tools {

// The promotion of the subscription edition (App Store builds). This build promotes nothing; Init (the
// late start-up step) only notes its call.
// Main thread.
class ArcadePromotionManager {
public:
    ArcadePromotionManager() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::Tools
