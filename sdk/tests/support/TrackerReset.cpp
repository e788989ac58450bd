/*
 * Puts the static state of the frame-rate, revenue, conversion, device-data and country-tier
 * trackers, and of the social, ad, purchase, consent and penalty classes beside them, back to its
 * start between tests. The one function calls each class's own static reset in turn; it holds no
 * state itself and passes nothing between the calls.
 */
#include "sdk/tests/support/TrackerReset.h"

#include "sdk/analytics/FacebookSDK.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/NativeConsentManager.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/monetization/Purchaser.h"
#include "sdk/trackers/CountryTierTracker.h"
#include "sdk/trackers/FPSTracker.h"
#include "sdk/trackers/FastConversionTracker.h"
#include "sdk/trackers/NativeDataManager.h"
#include "sdk/trackers/ProgressiveReportLogger.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/SessionSummarizer.h"
#include "sdk/trackers/UserClassification.h"

namespace Lanmere::Corvane::GameData::Tests {

void ResetTrackers() {
    FPSTracker::ResetForTests();
    RevenueTracker::ResetForTests();
    FastConversionTracker::ResetForTests();
    NativeDataManager::ResetForTests();
    CountryTierTracker::ResetInstance();
    FacebookSDK::ResetForTests();
    Monetization::AdCallbacks::ResetForTests();
    Monetization::Purchaser::ResetForTests();
    Privacy::NativeConsentManager::ResetForTests();
    Tools::PenaltyManager::ResetForTests();
}

}  // namespace Lanmere::Corvane::GameData::Tests
