/*
 * Adapts the shared full-screen controller to rewarded ads: the constructor supplies the rewarded
 * loader, ad units and a fixed label, and the overrides forward the show's events to the rewarded
 * base.
 */
#include "sdk/monetization/mediation/AdmobRewardedController.h"

#include <string_view>

#include "platform/services/SecondMediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal::Admob {

AdmobRewardedController::AdmobRewardedController()
    : AdmobFullscreenController({&Platform::Services::SecondMediationSdk::LoadRewarded,
                                 &Core::CorvaneData::GetAdMobRewardedMultiMediationAdUnit,
                                 &Core::CorvaneData::GetAdMobRewardedAdUnit, &Ads::RewardedMultipleMediation,
                                 [] { return std::string_view("Rewarded Ad"); }, false}) {}

AdmobRewardedController::~AdmobRewardedController() = default;

void AdmobRewardedController::ShowAd(Platform::Services::SecondMediationAd& ad) {
    // The reward travels separately from OnClosed, so closing an ad does not by itself grant
    // anything here. The handler gets the controller as its self argument instead of capturing
    // this.
    ad.Show(Relay([](AdmobFullscreenController& self) { self.OnRewardedVideoReceivedReward(); }));
}

void AdmobRewardedController::OnOpened() { OnRewardedVideoShown(AdUnitId(), LoadInfo().NetworkName, "no info"); }

void AdmobRewardedController::OnClosed() { OnRewardedVideoClosed(LoadInfo().NetworkName); }

void AdmobRewardedController::OnFailedToShow(const std::string& message) { OnRewardedVideoFailedToPlay(AdUnitId(), message); }

}  // namespace Lanmere::Corvane::Monetization::Internal::Admob
