#pragma once

#include <cstdint>

namespace Lanmere::Corvane::Monetization {

// Per-call overrides of the interstitial gates, read by CanShow and Show. A new modifier overrides
// nothing: every gate then uses its remote value.
class AdConditionModifier {
public:
    // Refuse with LowEcpm when the loaded ad's revenue × 1000 is below it; applies only above 0.
    double MinimumEcpm = -1;
    // Minimum player level; negative: the remote value.
    std::int32_t MinimumLevel = -1;
    // Seconds since the last interstitial; negative: the remote pacing formula.
    std::int32_t Cooldown = -1;
    // Show even to a no-ads user.
    bool IgnoreNoAds = false;
    // A shown ad restarts the cooldown and the level pacing.
    bool ResetCooldown = true;
    // Interstitials per session; negative: the remote value.
    std::int32_t MaxAdsPerSession = -1;
};

}  // namespace Lanmere::Corvane::Monetization
