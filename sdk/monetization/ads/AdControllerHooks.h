#pragma once

#include "sdk/monetization/ads/AdType.h"

namespace Lanmere::Corvane::Monetization {

// What the ad controllers ask of the trackers above them without including them: adding an
// impression's revenue to the player's ad revenue (GameData::RevenueTracker::AddAdRevenue, eCPM per
// thousand impressions). Filled in once, when the SDK's types are registered
// (Lanmere::Corvane::RegisterTypes); until then impressions add nothing. Main thread.
class AdControllerHooks {
public:
    AdControllerHooks() = delete;

    static inline void (*AddAdRevenue)(float ecpm, AdType adType) = nullptr;
};

}  // namespace Lanmere::Corvane::Monetization
