/*
 * Fits the shared fullscreen flow to interstitials. The constructor hands the base a table with
 * the format, the wait limit, the interpreter members to call and the configuration getters. SDK
 * events come back through the overrides as MediationCallback records, and leave as the base
 * controller's shown, dismissed and failed reports.
 */
#include "sdk/monetization/mediation/MaxInterstitialController.h"

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// One set for the process, made on the first call, so an ad unit stays marked even after its
// controller is gone. The base receives this function's address, not a copy of the set.
std::set<std::string>& MaxInterstitialController::InitializedAmazonAdUnitIds() {
    static std::set<std::string> ids;
    return ids;
}

// The table is filled by position. ShowInterstitial and SetInterstitialExtraParameter have the
// same signature, so swapping them would still compile and would send a placement as a parameter
// key.
MaxInterstitialController::MaxInterstitialController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance)
    : MaxFullscreenController(instance, amazonInstance,
                              {Platform::Services::MediationFormat::Interstitial, HEADER_BIDDING_WAITS,
                               &BaseMaxInterpreter::IsInterstitialReady, &BaseMaxInterpreter::LoadInterstitial,
                               &BaseMaxInterpreter::ShowInterstitial, &BaseMaxInterpreter::SetInterstitialExtraParameter,
                               &BaseMaxInterpreter::SetInterstitialLocalExtraParameter,
                               &Core::CorvaneData::GetApplovinInterstitialABTestAdUnit,
                               &Core::CorvaneData::GetApplovinInterstitialMultiMediationAdUnit,
                               &Core::CorvaneData::GetApplovinInterstitialAdUnit,
                               &Core::CorvaneData::GetAmazonMaxVideoInterstitialSlotUUID, &Ads::InterstitialMultipleMediation,
                               &InitializedAmazonAdUnitIds}) {}

MaxInterstitialController::~MaxInterstitialController() = default;

void MaxInterstitialController::OnInitialized() {
    BaseInterstitialController::OnInitialized();
    // Comes after the base's own start-up step. The parameter is set on the SDK and not on an ad
    // unit, so the unit's id travels as the value.
    if (FullscreenAdConfig::InterstitialConfig::DisableB2B()) {
        Instance().SetExtraParameter("disable_b2b_ad_unit_ids", LoadedAdUnitId());
    }
}

void MaxInterstitialController::OnDisplayed(const Platform::Services::MediationCallback& callback) {
    OnInterstitialShown(callback.adUnitId, NetworkName(callback));
}

void MaxInterstitialController::OnHidden(const Platform::Services::MediationCallback& callback) {
    OnInterstitialDismissed(NetworkName(callback));
}

void MaxInterstitialController::OnDisplayFailed(const Platform::Services::MediationCallback& callback) {
    // The failure text joins the ad unit, the network, the SDK's message and the waterfall
    // details, in that order.
    OnInterstitialFailedToPlay(callback.adUnitId, ControllerSupport::Joined({callback.adUnitId, NetworkName(callback),
                                                                             callback.error.message,
                                                                             callback.error.waterfallDetails}));
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
