/*
 * Fits the shared fullscreen flow to rewarded ads, with a table of rewarded interpreter members
 * and configuration getters. Displayed, hidden and failed events become the base controller's
 * shown, closed and failed reports. The reward is an event of its own with its own subscription,
 * so the closing of an ad does not tell whether the reward came.
 */
#include "sdk/monetization/mediation/MaxRewardedController.h"

#include "platform/services/MediationSdk.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/mediation/MaxControllerSupport.h"

namespace Lanmere::Corvane::Monetization::Internal::Max {

// Separate from the interstitial controller's set, so marking an ad unit for one format leaves the
// other format untouched.
std::set<std::string>& MaxRewardedController::InitializedAmazonAdUnitIds() {
    static std::set<std::string> ids;
    return ids;
}

// The limit of 10 waits sums delays of 2^n - 1 seconds for n from 0 to 9: 1023 - 10 = 1013.
// ShowRewardedAd and SetRewardedAdExtraParameter share a signature, so the compiler does not check
// their order in the table.
MaxRewardedController::MaxRewardedController(BaseMaxInterpreter& instance, BaseAmazonInterpreter& amazonInstance)
    : MaxFullscreenController(instance, amazonInstance,
                              {Platform::Services::MediationFormat::Rewarded, HEADER_BIDDING_WAITS,
                               &BaseMaxInterpreter::IsRewardedAdReady, &BaseMaxInterpreter::LoadRewardedAd,
                               &BaseMaxInterpreter::ShowRewardedAd, &BaseMaxInterpreter::SetRewardedAdExtraParameter,
                               &BaseMaxInterpreter::SetRewardedAdLocalExtraParameter,
                               &Core::CorvaneData::GetApplovinRewardedABTestAdUnit,
                               &Core::CorvaneData::GetApplovinRewardedMultiMediationAdUnit,
                               &Core::CorvaneData::GetApplovinRewardedAdUnit, &Core::CorvaneData::GetAmazonMaxRewardedSlotUUID,
                               &Ads::RewardedMultipleMediation, &InitializedAmazonAdUnitIds}) {}

MaxRewardedController::~MaxRewardedController() = default;

void MaxRewardedController::OnDisplayed(const Platform::Services::MediationCallback& callback) {
    OnRewardedVideoShown(callback.adUnitId, NetworkName(callback), "no info");
}

void MaxRewardedController::OnHidden(const Platform::Services::MediationCallback& callback) {
    OnRewardedVideoClosed(NetworkName(callback));
}

void MaxRewardedController::OnDisplayFailed(const Platform::Services::MediationCallback& callback) {
    OnRewardedVideoFailedToPlay(callback.adUnitId, ControllerSupport::Joined({callback.adUnitId, NetworkName(callback),
                                                                              callback.error.message,
                                                                              callback.error.waterfallDetails}));
}

// The reward's label and amount are the SDK's; the base only needs to know it came.
void MaxRewardedController::SubscribeMoreEvents(std::vector<int>& events) {
    // The lambda holds a bare this, so the subscription must end before the controller does. Its
    // id goes into the caller's list, since nothing else here keeps it for cancelling.
    events.push_back(Platform::Services::MediationSdk::Subscribe(
        Platform::Services::MediationFormat::Rewarded, Platform::Services::MediationEvent::Reward,
        [this](const Platform::Services::MediationCallback&) { OnRewardedVideoReceivedReward(); }));
}

}  // namespace Lanmere::Corvane::Monetization::Internal::Max
