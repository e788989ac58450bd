/*
 * Decides whether an interstitial may be shown and passes the game's ad requests to the SDK's
 * controllers. FetchRc fills the switch and the two records that CanShow reads, and LevelStart
 * sets the moment the time interval counts from. ShowInterstitial does not ask CanShow itself, so
 * a caller that wants the gate has to ask it first. The three show methods look up the SDK
 * controller at the call, wrap the caller's callback with Safely, and answer NotReady before they
 * return when there is no controller.
 */
#include "game/economy/ads/AdController.h"

#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/economy/ads/PreBackgroundInterScreen.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/InterstitialIntervalItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/shell/events/RewardedRequestedEvent.h"
#include "game/shell/parameters/InterstitialBannerDayConfig.h"
#include "game/shell/parameters/InterstitialIntervalParameters.h"
#include "game/shell/parameters/InterstitialParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/shell/time/DateExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/monetization/ads/AdConditionModifier.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

namespace Monetization = Lanmere::Corvane::Monetization;
using Lanmere::Corvane::Core::SessionTracker;

// Hands an SDK result to the caller's callback as a listener call: a failing callback is logged
// and reported, never thrown into the SDK.
template <class R>
std::function<void(R)> Safely(std::function<void(R)> onResult, const char* name) {
    // The lambda may outlive the call that made it, so it owns the callback; of name it keeps only
    // the pointer, which must therefore stay valid, as a string literal does. An empty callback is
    // allowed and drops the result.
    return [onResult = std::move(onResult), name](R result) {
        if (!onResult) return;
        Lanmere::Tandrel::Tools::SafeInvoke(
            Lanmere::Tandrel::ListenerList<void(R)>(Lanmere::Tandrel::Listener<void(R)>::FromCallable(onResult, name)),
            result);
    };
}

}  // namespace

void AdController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    // May be left null: FirstLevelCase then counts no completed level. The inventory is used
    // without such a check.
    in(_sessionTrackingService, false);
}

void AdController::Initialize() {
    FetchRc();
    // The game's screen before the interstitial offered on a return from the background: the
    // remote switch "pre_bg_inter_screen_enabled" decides whether it opens.
    PreBackgroundInterScreen::Register();
    if (Monetization::Internal::IInterstitialController* interstitial = Monetization::Ads::Interstitial()) {
        interstitial->SetBGInterScreenActive(true);
    }
}

void AdController::FetchRc() {
    const auto onFetch = TANDREL_LISTENER(this, &AdController::FetchRc);
    const auto parameters = RemoteConfigController::interstitialParameters();
    // The switch is a number: zero, a negative value or a missing record keeps interstitials off.
    isActive = parameters != nullptr && parameters->isActive > 0;
    intervalParameters = RemoteConfigController::GetInterstitialIntervalParameters(onFetch);
    dayConfig = RemoteConfigController::GetInterBannerLevelConfig(onFetch);
}

// The first refusal ends the check. With the interval test off the day gate is the last rule and
// FirstLevelCase is not asked. With it on, a count of 2 against a levelInterval of 3 can still
// pass by the time interval, but FirstLevelCase has the final say either way.
bool AdController::CanShow() {
    if (!isActive) return false;
    Monetization::Internal::IInterstitialController* interstitial = Monetization::Ads::Interstitial();
    if (interstitial == nullptr || interstitial->CanShow(Monetization::AdConditionModifier{}) != Monetization::AdAttemptResult::Success) {
        return false;
    }
    if (DayGateCloses()) return false;
    if (!IsIntervalTestActive()) return true;
    if (LevelIntervalPassed() || TimeIntervalPassed()) return FirstLevelCase();
    return false;
}

bool AdController::IsIntervalTestActive() const { return intervalParameters != nullptr && intervalParameters->isActive; }

void AdController::LevelStart() { levelStartTime = DateExtension::Now(); }

// With interStartDay 2 the gate is closed on days 0 and 1 since first open and open from day 2.
bool AdController::DayGateCloses() const {
    return dayConfig != nullptr && dayConfig->interDayControl &&
           SessionTracker::DaysSinceFirstOpen() < dayConfig->interStartDay;
}

bool AdController::LevelIntervalPassed() {
    if (intervalParameters == nullptr) return false;
    // Both bounds are inclusive, and a player at thirdThreshold or above passes whatever the count
    // is.
    return _playerInventory->Get<InterstitialIntervalItem>() >= intervalParameters->levelInterval ||
           _playerInventory->Get<LevelNumberItem>() >= intervalParameters->thirdThreshold;
}

bool AdController::TimeIntervalPassed() {
    if (intervalParameters == nullptr) return false;
    const InterstitialIntervalParameters& p = *intervalParameters;
    const std::int32_t level = _playerInventory->Get<LevelNumberItem>();
    // A level equal to a threshold belongs to the band above it: with thresholds 10 and 30, level
    // 9 takes firstTimeInterval, levels 10 to 29 secondTimeInterval and level 30
    // thirdTimeInterval.
    const float minutes = level < p.firstThreshold    ? p.firstTimeInterval
                          : level < p.secondThreshold ? p.secondTimeInterval
                                                      : p.thirdTimeInterval;
    // Strict, so at the exact moment the interval ends it has not passed yet.
    return levelStartTime.AddMinutes(minutes) < DateExtension::Now();
}

bool AdController::FirstLevelCase() const {
    return RemoteConfigController::CanShowAdsFirstLevel() ||
           (_sessionTrackingService != nullptr && _sessionTrackingService->CompletedLevelCount() > 0);
}

void AdController::ShowInterstitial(const Lanmere::Corvane::GameData::ScreenName& screenName,
                                    InterstitialCallback onResult) {
    // Without an interval record LevelIntervalPassed is false, so the reset rests on
    // FirstLevelCase alone. The reset and the stored session count come before the SDK is asked,
    // so neither depends on the ad's result.
    if (LevelIntervalPassed() || FirstLevelCase()) {
        _playerInventory->Reset<InterstitialIntervalItem>(INTER_SHOWN_REASON);
    }
    Platform::Engine::Application::Current().Preferences().SetInt(FIRST_AD_SESSION_KEY,
                                                                   SessionTracker::GetSessionCount());
    auto callback = Safely(std::move(onResult), "onResult");
    Monetization::Internal::IInterstitialController* interstitial = Monetization::Ads::Interstitial();
    if (interstitial == nullptr) {
        callback(Monetization::AdAttemptResult::NotReady);
        return;
    }
    interstitial->Show(screenName, "", std::move(callback), Monetization::AdConditionModifier{});
}

void AdController::ShowRewarded(const Lanmere::Corvane::GameData::ScreenName& screenName, RewardedCallback onResult) {
    // Raised before the controller is looked up, so the request is announced even when the answer
    // is NotReady.
    SendEvent(this, RewardedRequestedEvent{});
    auto callback = Safely(std::move(onResult), "onResult");
    Monetization::Internal::IRewardedController* rewarded = Monetization::Ads::RewardedVideo();
    if (rewarded == nullptr) {
        callback(Monetization::RewardedAttemptResult::NotReady);
        return;
    }
    rewarded->Show(screenName, "", std::move(callback));
}

void AdController::ShowRewardedInter(const Lanmere::Corvane::GameData::ScreenName& screenName,
                                     RewardedCallback onResult) {
    SendEvent(this, RewardedRequestedEvent{});
    auto callback = Safely(std::move(onResult), "onResult");
    Monetization::Internal::IRewardedInter* rewardedInter = Monetization::Ads::RewardedInter();
    if (rewardedInter == nullptr) {
        callback(Monetization::RewardedAttemptResult::NotReady);
        return;
    }
    rewardedInter->Show(screenName, "", std::move(callback));
}

void AdController::AdBreak(const AdBreakEvent& event) { SendEvent(this, event); }

}  // namespace Game
