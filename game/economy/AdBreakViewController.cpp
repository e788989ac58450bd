/*
 * Carries one ad request from AdBreakEvent to the caller's answer. The event is kept in _event,
 * the end of the view's animation calls OnAnimationEnd, and that closes the popup and asks
 * AdController; the result returns through OnRewardedResult or OnInterstitialResult. The
 * interstitial path may put up to two popups between result and answer, passing the answer along
 * as their close callback. Each of its branches either answers once or hands the answer on once,
 * and a change must keep this, or the caller waits forever or is answered twice.
 */
#include "game/economy/AdBreakViewController.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/AdBreakView.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/economy/items/AdsSeenSessionItem.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/parameters/FirstAdRewardParameters.h"
#include "game/shell/parameters/NoAdConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/session/SessionTracker.h"

namespace Game {

namespace {

using Lanmere::Corvane::Monetization::AdAttemptResult;
using Lanmere::Corvane::Monetization::RewardedAttemptResult;

// The caller's callback, through the framework's safe invocation (logged by name when it fails).
template <class R>
void SafeAnswer(const std::function<void(R)>& callback, R result, const char* name) {
    // An event may leave its callback empty; the result is then dropped.
    if (!callback) return;
    Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void(R)>(
                                            Lanmere::Tandrel::Listener<void(R)>::FromCallable(callback, name)),
                                        result);
}

}  // namespace

void AdBreakViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_colorProvider, false);
    in(_monoActionService, false);
    in(_adController, false);
    in(_lootChestInventory, false);
    Base::Inject(in);
}

void AdBreakViewController::FollowEvents() {
    FollowEvent<AdBreakEvent>(this, TANDREL_LISTENER(this, &AdBreakViewController::OnAdBreak));
}

void AdBreakViewController::UnfollowEvents() {
    // Built from the same object and method as in FollowEvents, which ties the removal to that
    // listener; change both together.
    UnfollowEvent<AdBreakEvent>(this, TANDREL_LISTENER(this, &AdBreakViewController::OnAdBreak));
}

void AdBreakViewController::OnInitialize() {
    if (_monoActionService != nullptr) {
        _monoActionService->AddApplicationPauseListener(TANDREL_LISTENER(this, &AdBreakViewController::OnApplicationPause));
    }
}

void AdBreakViewController::OnDismiss() {
    // Pairs with the callback that OnInterstitialResult hands to GetNoAdConfig, so a config
    // arriving after dismissal does not reach this controller.
    RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &AdBreakViewController::OnNoAdConfigFetched));
    if (_monoActionService != nullptr) {
        _monoActionService->RemoveApplicationPauseListener(
            TANDREL_LISTENER(this, &AdBreakViewController::OnApplicationPause));
    }
}

void AdBreakViewController::OnApplicationPause(bool paused) {
    if (!paused) RestoreGameState();
}

void AdBreakViewController::RestoreGameState() {
    Platform::Engine::Application::Current().SetTimeScale(1);
    if (Platform::Engine::AudioListener::Pause()) Platform::Engine::AudioListener::SetPause(false);
}

void AdBreakViewController::OnAdBreak(const AdBreakEvent& event) {
    // Kept as a copy because the ad is asked for only after the animation, when the sender's event
    // may be gone.
    _event = event;
    OpenView(true, 0);
}

void AdBreakViewController::OnBuild() {
    AdBreakView* shown = view();
    if (shown == nullptr) return;
    AdBreakViewModel model;
    model.OnAnimationComplete = [this] { OnAnimationEnd(); };
    model.FirstInterstitial = false;
    if (_colorProvider != nullptr) {
        model.TitleColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary);
        model.DescColor = _colorProvider->GetColor(ColorType::DarkPrimary);
        model.BreathTextColor = _colorProvider->GetColor(ColorType::DarkPrimary);
    }
    model.MonoActionService = _monoActionService;
    shown->InitializeView(model);
}

void AdBreakViewController::OnAnimationEnd() {
    Close();
    // A local copy, so the request stays the same if a new AdBreakEvent replaces _event while the
    // calls below run.
    const AdBreakEvent event = _event;
    // Without a screen or the ad control there is no ad to show: the asker hears "not ready".
    if (event.Screen == nullptr || _adController == nullptr) {
        if (event.AdBreakType == AdBreakType::Interstitial) {
            // NotReady takes the normal result path, so the day's first-ad reward can be granted
            // from here too.
            OnInterstitialResult(AdAttemptResult::NotReady);
        } else {
            OnRewardedResult(RewardedAttemptResult::NotReady);
        }
        return;
    }
    switch (event.AdBreakType) {
        case AdBreakType::Interstitial:
            _adController->ShowInterstitial(*event.Screen, [this](AdAttemptResult result) { OnInterstitialResult(result); });
            break;
        case AdBreakType::Rewarded:
            _adController->ShowRewarded(*event.Screen, [this](RewardedAttemptResult result) { OnRewardedResult(result); });
            break;
        case AdBreakType::RewardedInter:
            _adController->ShowRewardedInter(*event.Screen,
                                             [this](RewardedAttemptResult result) { OnRewardedResult(result); });
            break;
    }
}

void AdBreakViewController::OnRewardedResult(RewardedAttemptResult result) {
    RestoreGameState();
    SafeAnswer(_event.OnRewardedResult, result, "OnRewardedResult");
}

// Only refreshes the field when the config arrives later; a result already handled is not looked
// at again.
void AdBreakViewController::OnNoAdConfigFetched() { _noAdConfig = RemoteConfigController::GetNoAdConfig(); }

void AdBreakViewController::PassInterResult(AdAttemptResult result) {
    SafeAnswer(_event.OnInterResult, result, "OnInterResult");
}

void AdBreakViewController::AskNoAdPopup(AdAttemptResult result) {
    // Copied out of _event, since another ad break may have replaced it by the time the popup
    // closes.
    auto answer = _event.OnInterResult;
    NoAdPopupOpenedEvent request;
    request.OnCloseCallback = [answer, result] { SafeAnswer(answer, result, "OnInterResult"); };
    // A purchase sends no answer by itself; the result goes out when the popup closes.
    request.OnPurchaseCallback = [] {};
    SendEvent(this, request);
}

void AdBreakViewController::OnInterstitialResult(AdAttemptResult result) {
    RestoreGameState();
    _noAdConfig = RemoteConfigController::GetNoAdConfig(TANDREL_LISTENER(this, &AdBreakViewController::OnNoAdConfigFetched));
    // Read before the additions below, so the comparison with PopupOpenCount uses the count
    // without this ad.
    const std::int32_t adsSeen = _playerInventory != nullptr ? _playerInventory->Get<AdsSeenItem>() : 0;
    const bool noAdPopupBeforeInter = RemoteConfigController::GetIsNoAdBeforeInter();

    auto& preferences = Platform::Engine::Application::Current().Preferences();
    const std::string today = DateExtension::GetDayKey(DateExtension::Today());
    // The day keys are compared as text for equality only, so any stored day other than today's,
    // earlier or later, opens the way to the reward.
    if (preferences.GetString(DAILY_FIRST_AD_REWARD_DATE_KEY, "") != today) {
        const auto parameters = RemoteConfigController::GetFirstAdRewardParameters();
        if (parameters == nullptr || !parameters->IsActive || parameters->Rewards.empty()) {
            // Leaves the day unstored, so a later interstitial today can still bring the reward
            // once the parameters are active.
            PassInterResult(result);
            return;
        }
        // Stored and saved before the goods are granted, so an app stopped in between does not
        // grant them again on the same day.
        preferences.SetString(DAILY_FIRST_AD_REWARD_DATE_KEY, today);
        preferences.Save();
        if (_playerInventory != nullptr) {
            _playerInventory->Add<AdsSeenSessionItem>(Lanmere::Corvane::Core::SessionTracker::GetSessionCount(),
                                                      ADS_SEEN_SESSION_REASON);
            _playerInventory->Add<AdsSeenItem>(1, ADS_SEEN_REASON);
        }
        ClaimPopupOpenEvent claim;
        const auto& classes = GameConstants::ItemTypeMap();
        for (const FirstAdReward& reward : parameters->Rewards) {
            const auto found = classes.find(reward.ItemType());
            // A reward with an amount of 0 or less, or of a kind without an item, is left out of
            // both the chest and the popup, so the two stay in step.
            if (reward.RewardAmount < 1 || found == classes.end()) continue;
            if (_lootChestInventory != nullptr) _lootChestInventory->Add(*found->second, reward.RewardAmount, FIRST_AD_REWARD_REASON);
            claim.ItemList.emplace_back(reward.ItemType(), reward.RewardAmount);
        }
        claim.TitleTextKey = FIRST_AD_REWARD_TITLE;
        claim.ConsumableSource = ConsumableSource::FirstAdReward;
        claim.ClaimReasonId = FIRST_AD_REWARD_REASON;
        claim.Screen = "Game";
        claim.HasFade = true;
        claim.FadeColor = {0, 0, 0, 0};
        claim.FadePanelColor = {0, 0, 0, 0};
        claim.PreviousFadeColor = {0, 0, 0, 0};
        claim.FadeGame = true;
        claim.OnTop = true;
        claim.Order = CLAIM_ORDER;
        claim.IsAfterIntro = false;
        auto answer = _event.OnInterResult;
        if (noAdPopupBeforeInter) {
            claim.OnClose = [answer, result] { SafeAnswer(answer, result, "OnInterResult"); };
        } else {
            // Chains two popups: closing the claim asks for the no-ads popup, and closing that
            // sends the answer. PopupOpenCount plays no part on this path.
            claim.OnClose = [this, answer, result] {
                NoAdPopupOpenedEvent request;
                request.OnCloseCallback = [answer, result] { SafeAnswer(answer, result, "OnInterResult"); };
                request.OnPurchaseCallback = [] {};
                SendEvent(this, request);
            };
        }
        SendEvent(this, claim);
        SendEvent(this, FadeUIOut(FADE_OUT_DURATION));
        // The claim's close callback now owes the answer; going on to the code below could give it
        // twice.
        return;
    }

    // With PopupOpenCount 2 and AdsSeen 2 the test passes and AdsSeen becomes 3, so the next
    // interstitial of the day fails it and goes straight to the result. The first-ad reward adds
    // to the same count and so uses up part of this limit.
    if (_noAdConfig != nullptr && _noAdConfig->IsNoAdsEnabled && adsSeen <= _noAdConfig->PopupOpenCount) {
        if (_playerInventory != nullptr) _playerInventory->Add<AdsSeenItem>(1, ADS_SEEN_REASON);
        // AdsSeen has grown by now even when the popup belongs before the ad; only the asking is
        // left out in that case.
        if (!noAdPopupBeforeInter) {
            AskNoAdPopup(result);
            return;
        }
    }
    PassInterResult(result);
}

}  // namespace Game
