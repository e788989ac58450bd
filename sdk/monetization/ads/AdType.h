#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticsTypes.h"

namespace Lanmere::Corvane::Monetization {

// The ad kinds and the mediation names of the ad layer are the ones analytics reports: one
// enumeration each, shared, so that a key, tag or event built from a kind's name is the same on
// both sides. AdType: Unknown -1, Banner 0, Inter 1, Rewarded 2, RewardedInter 3. Mediations: Max 0,
// LevelPlay 1, Admob 2 (the mediation of an ad-revenue report to the attribution service).
using AdType = GameData::AdType;
using Mediations = GameData::Mediations;

// The kind's value name ("Banner", "Inter", "Rewarded", "RewardedInter"; "Unknown").
using GameData::AdTypeName;

// A per-ad analytics event: the kind's name followed by the step ("_Request", "_Loaded",
// "_Attempt", "_Impression", "_Clicked"): "Inter_Attempt", "Rewarded_Loaded".
inline std::string AdEventName(AdType type, std::string_view step) {
    return std::string(AdTypeName(type)) + std::string(step);
}

}  // namespace Lanmere::Corvane::Monetization
