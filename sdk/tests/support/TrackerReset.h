#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/FacebookSDK.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/PenaltyManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/purchases/Purchaser.h"
#include "sdk/trackers/CountryTierTracker.h"
#include "sdk/trackers/FPSTracker.h"
#include "sdk/trackers/FastConversionTracker.h"
#include "sdk/trackers/NativeDataManager.h"
#include "sdk/trackers/ProgressiveReportLogger.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/SessionSummarizer.h"
#include "sdk/trackers/UserClassification.h"

// Resets the trackers and the ad, purchase and consent stand-ins they read, as a new process
// would start (the stored keys stay): part of the SDK fixture's reset. Header-only, so that every
// test program that compiles the fixture gets it.
namespace Lanmere::Corvane::Tests {

using namespace GameData;

inline void ResetTrackers() {
    FPSTracker::ResetForTests();
    RevenueTracker::ResetForTests();
    FastConversionTracker::ResetForTests();
    NativeDataManager::ResetForTests();
    UserClassification::ResetForTests();
    SessionSummarizer::ResetForTests();
    ProgressiveReportLogger::ResetForTests();
    CountryTierTracker::ResetInstance();
    Monetization::AdCallbacks::ResetForTests();
    IAP::Purchaser::ResetForTests();
    Privacy::NativeConsentManager::ResetForTests();
    Tools::PenaltyManager::ResetForTests();
}

// The names of the events the social SDK was given, oldest first.
inline std::vector<std::string> SocialEvents() {
    auto* placeholder = dynamic_cast<GameData::Internal::FacebookManagerPlaceholder*>(&FacebookSDK::Instance());
    return placeholder != nullptr ? placeholder->Events() : std::vector<std::string>{};
}

}  // namespace Lanmere::Corvane::Tests
