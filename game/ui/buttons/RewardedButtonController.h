#pragma once

#include "game/ui/buttons/BaseRoundedButtonController.h"
#include "sdk/monetization/ads/AdCallbacks.h"

namespace Game {

class RewardedButtonView;

// The rewarded pill of the daily end screen: it only shows whether a rewarded ad is loaded (its
// owner decides what a tap does). Initialize, called by the owner after InitializeButton, shows
// Loaded when an ad is ready; otherwise Loading until the next rewarded load, heard through a
// persistent listener that removes itself. A controller that goes before the load takes its listener
// with it, so that the SDK never calls into a destroyed screen. Main thread only.
class RewardedButtonController final : public BaseRoundedButtonController {
public:
    explicit RewardedButtonController(RewardedButtonView* view);
    ~RewardedButtonController() override;
    RewardedButtonController(const RewardedButtonController&) = delete;
    RewardedButtonController& operator=(const RewardedButtonController&) = delete;

    void Initialize() override;

    // Whether the load listener is still waiting.
    bool WaitsForLoad() const { return _waiting; }

private:
    void OnRewardedLoaded(float ecpm);

    RewardedButtonView* const _rewardedView;
    Lanmere::Corvane::Monetization::AdCallbacks::EcpmListener _rewardedLoadedCallback;
    bool _waiting = false;
};

}  // namespace Game
