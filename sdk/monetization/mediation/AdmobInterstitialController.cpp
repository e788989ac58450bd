/*
 * Adapts the shared full-screen controller to interstitials: the constructor hands the base its
 * loader, ad unit getters, multi-mediation switch, format label and a flag, and the overrides turn
 * what happens to a show into the interstitial base's notifications.
 */
#include "sdk/monetization/mediation/AdmobInterstitialController.h"

#include <string_view>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {

AdmobInterstitialController::AdmobInterstitialController()
    : AdmobFullscreenController({&Platform::Services::SecondMediationSdk::LoadInterstitial,
                                 &Core::CorvaneData::GetAdMobInterstitialMultiMediationAdUnit,
                                 &Core::CorvaneData::GetAdMobInterstitialAdUnit, &Ads::InterstitialMultipleMediation,
                                 [] {
                                     // The type is read whenever the label is asked for, not at
                                     // construction, so one controller can label both kinds of
                                     // show.
                                     return Ads::LastShownFullscreenAdType() == AdType::RewardedInter
                                                ? std::string_view("RewardedInter")
                                                : std::string_view("Fullscreen");
                                 },
                                 true}) {}

AdmobInterstitialController::~AdmobInterstitialController() = default;

void AdmobInterstitialController::ShowAd(Platform::Services::SecondMediationAd& ad) { ad.Show(); }

void AdmobInterstitialController::OnOpened() { OnInterstitialShown(AdUnitId(), LoadInfo().NetworkName); }

// Reads the network name from the load info, so this must run before the closed ad's info is
// dropped.
void AdmobInterstitialController::OnClosed() { OnInterstitialDismissed(LoadInfo().NetworkName); }

void AdmobInterstitialController::OnFailedToShow(const std::string& message) { OnInterstitialFailedToPlay(AdUnitId(), message); }

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
