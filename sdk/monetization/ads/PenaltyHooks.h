#pragma once

namespace Lanmere::Corvane::Tools {

// What the ad-avoidance penalty asks of the trackers above it without including them: the player's
// in-app purchase revenue total in US dollars (GameData::RevenueTracker::GetTotalPurchased). Filled
// in once, when the SDK's types are registered (Lanmere::Corvane::RegisterTypes); until then the
// answer is 0. Main thread.
class PenaltyHooks {
public:
    PenaltyHooks() = delete;

    static inline float (*PurchaseRevenue)() = nullptr;
};

}  // namespace Lanmere::Corvane::Tools
