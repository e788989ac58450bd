#include "game/economy/AdBreakViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/economy/ads/AdController.h"
#include "game/shell/events/AdBreakEvent.h"
#include "sdk/analytics/ScreenName.h"

namespace Game {

using Lanmere::Corvane::Monetization::AdAttemptResult;
using Lanmere::Corvane::Monetization::RewardedAttemptResult;

void AdBreakViewController::Inject(Lanmere::Tandrel::Injector& in) { in(_adController); }

void AdBreakViewController::Initialize() {
    FollowEvent<AdBreakEvent>(this, TANDREL_LISTENER(this, &AdBreakViewController::OnAdBreak));
}

void AdBreakViewController::Dismiss() {
    UnfollowEvent<AdBreakEvent>(this, TANDREL_LISTENER(this, &AdBreakViewController::OnAdBreak));
}

void AdBreakViewController::OnAdBreak(const AdBreakEvent& event) {
    // Without a screen or the ad control there is no ad to show: the asker goes on at once.
    if (event.Screen == nullptr || _adController == nullptr) {
        if (event.OnInterResult) event.OnInterResult(AdAttemptResult::NotReady);
        if (event.OnRewardedResult) event.OnRewardedResult(RewardedAttemptResult::NotReady);
        return;
    }
    switch (event.AdBreakType) {
        case AdBreakType::Interstitial: {
            auto answer = event.OnInterResult;
            _adController->ShowInterstitial(*event.Screen, [answer](AdAttemptResult result) {
                if (answer) answer(result);
            });
            break;
        }
        case AdBreakType::Rewarded:
        case AdBreakType::RewardedInter: {
            auto answer = event.OnRewardedResult;
            auto relay = [answer](RewardedAttemptResult result) {
                if (answer) answer(result);
            };
            if (event.AdBreakType == AdBreakType::Rewarded) {
                _adController->ShowRewarded(*event.Screen, relay);
            } else {
                _adController->ShowRewardedInter(*event.Screen, relay);
            }
            break;
        }
    }
}

}  // namespace Game
