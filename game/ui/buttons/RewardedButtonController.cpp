/*
 * Turns the load state of the rewarded ad into the pill's look. Initialize asks the SDK once, then
 * either shows Loaded or shows Loading and subscribes; the load callback shows Loaded and
 * unsubscribes. _waiting is true while the subscription stands, and it tells the destructor
 * whether there is a listener to remove.
 */
#include "game/ui/buttons/RewardedButtonController.h"

#include "framework/listeners/Listener.h"
#include "game/ui/buttons/RewardedButtonView.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {

namespace Monetization = Lanmere::Corvane::Monetization;

RewardedButtonController::RewardedButtonController(RewardedButtonView* view)
    : BaseRoundedButtonController(view), _rewardedView(view) {}

RewardedButtonController::~RewardedButtonController() {
    if (_waiting) Monetization::AdCallbacks::RemovePersistentRewardedAdLoadListener(_rewardedLoadedCallback);
}

void RewardedButtonController::Initialize() {
    const auto* rewarded = Monetization::Ads::RewardedVideo();
    if (rewarded != nullptr && rewarded->IsReady()) {
        if (_rewardedView != nullptr) _rewardedView->SetRewardedButtonState(RewardedOfferState::Loaded);
        return;
    }
    if (_rewardedView != nullptr) _rewardedView->SetRewardedButtonState(RewardedOfferState::Loading);
    // Calling Initialize again while waiting must not subscribe twice: overwriting
    // _rewardedLoadedCallback would lose the listener that the later removal has to name.
    if (_waiting) return;   // already listening
    _rewardedLoadedCallback = TANDREL_LISTENER(this, &RewardedButtonController::OnRewardedLoaded);
    Monetization::AdCallbacks::AddPersistentRewardedAdLoadListener(_rewardedLoadedCallback);
    _waiting = true;
}

void RewardedButtonController::OnRewardedLoaded(float /*ecpm*/) {
    if (_rewardedView != nullptr) _rewardedView->SetRewardedButtonState(RewardedOfferState::Loaded);
    Monetization::AdCallbacks::RemovePersistentRewardedAdLoadListener(_rewardedLoadedCallback);
    _waiting = false;
}

}  // namespace Game
