/*
 * Runs one rewarded ad from the caller's request to its single answer. Show either refuses at
 * once, with a reason code, or stores the callback, clears the two outcome flags and starts the
 * ad. The mediation handlers then set those flags, and whichever of reward and close comes second
 * settles the outcome through GiveReward; a close with no reward starts a timer that ends in
 * Abort. Screen and reason are kept in static strings so that later events of the same ad are
 * logged under the names it was started with.
 */
#include "sdk/monetization/ads/BaseRewardedController.h"

#include <utility>

#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

constexpr std::string_view kRewardedTag = "RWD";
// Seconds after a close without a reward before the show answers Aborted.
constexpr float kAbortDelay = 1.0f;

// The result is cast by number, so both enums must keep equal values for equal outcomes; a value
// changed in one alone would be logged as something else.
void LogRewardedAttempt(std::string_view screen, std::string_view reason, RewardedAttemptResult result) {
    GameData::Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, reason,
                                                   static_cast<GameData::AdAttemptResult>(static_cast<std::int32_t>(result)));
}

// A caller's callback, guarded as listeners are.
void DeliverRewarded(const IRewardedController::Callback& callback, RewardedAttemptResult result) {
    // An empty callback is legal: callers may pass none, and TakeCurrentCallback yields an empty
    // one when the outcome was already delivered.
    if (!callback) return;
    Tools::Internal::SafeInvoke(Listener<void(RewardedAttemptResult)>::FromCallable(callback, "callback"), result);
}

}  // namespace

// One string for the whole process, shared by every controller instance and overwritten when the
// next ad starts.
std::string& BaseRewardedController::ScreenName() {
    static std::string name;
    return name;
}

std::string& BaseRewardedController::Reason() {
    static std::string reason;
    return reason;
}

BaseRewardedController::BaseRewardedController()
    : BaseFullscreenAdController({AdType::Rewarded, kRewardedTag, "rwd_loaded", "last_loaded_rewarded",
                                  "last_loaded_rewarded_creative_id", &AdCallbacks::NotifyRewardedAdLoaded}) {}

BaseRewardedController::~BaseRewardedController() = default;

void BaseRewardedController::Initialize() { WaitForInitialization(); }

void BaseRewardedController::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) {
    const std::string screenName = screen.ToString();
    Core::Log::Info(kRewardedTag, "Invoked show at screen: " + screenName);
    // This refusal and the offline one return before StopAbortTimer, so an earlier ad still
    // waiting for its late reward keeps its timer and its callback.
    if (!IsActivated()) {
        Info("Component is not ready");
        LogRewardedAttempt(screenName, reason, RewardedAttemptResult::NotReady);
        DeliverRewarded(callback, RewardedAttemptResult::NotReady);
        return;
    }
    if (!Core::ConnectionListener::Reachable()) {
        // Both results refuse the show; they only record whether a loaded ad was lost to the
        // missing connection.
        const RewardedAttemptResult result =
            IsReadyInternal() ? RewardedAttemptResult::NoConnectionWithFill : RewardedAttemptResult::NoConnection;
        LogRewardedAttempt(screenName, reason, result);
        DeliverRewarded(callback, result);
        Info("No internet connection");
        return;
    }
    // The earlier ad's pending outcome is dropped: its callback hears nothing more.
    StopAbortTimer();
    if (IsReadyInternal()) {
        // Callback, names and flags are all set before ShowInternal, so a handler that runs from
        // inside that call already finds this ad's data. The reason is copied because the view may
        // not outlive the call.
        _currentCallback = std::move(callback);
        ScreenName() = screenName;
        Reason() = std::string(reason);
        // Success here means that the show was started, not that a reward was earned. An ad closed
        // early is therefore logged twice: Success now and Aborted later.
        LogRewardedAttempt(screenName, reason, RewardedAttemptResult::Success);
        Ads::SetLastShownFullscreenAdType(AdType::Rewarded);
        AnnouncePlay();
        ShowInternal();
        Info("Trying to show");
        return;
    }
    Info("Ad is not ready. Trying to send request");
    // Tells a dry spell from a cold start: with a FillCount of 3 the answer is NoFill, with 0 it
    // is NoFillFirstRequest. It is worked out before the new request goes out.
    const RewardedAttemptResult result = FillCount() > 0 ? RewardedAttemptResult::NoFill : RewardedAttemptResult::NoFillFirstRequest;
    LogRewardedAttempt(screenName, reason, result);
    DeliverRewarded(callback, result);
    Request();
}

void BaseRewardedController::AnnouncePlay() {
    // A new ad: whatever the last one reported late (a reward after its abort) is not this one's.
    _completedClosing = false;
    _receivedReward = false;
    NoteImpression();
    // Paired with the NotifyResume in the close and failed-to-play handlers; a new way for an ad
    // to end must resume with the same reason, or the app stays paused.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::RewardedVideo);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "rwd_start");
    Info("Will be shown: no info");
}

// The member is emptied before the callback runs. That keeps one callback from being answered
// twice, and lets it call Show and store a new callback that nothing wipes afterwards.
IRewardedController::Callback BaseRewardedController::TakeCurrentCallback() { return std::exchange(_currentCallback, nullptr); }

void BaseRewardedController::StopAbortTimer() {
    if (!_abortRoutine) return;
    Core::Internal::CoroutineManager::Stop(*_abortRoutine);
    _abortRoutine.reset();
}

void BaseRewardedController::OnRewardedVideoLoaded(std::string_view adId, std::string_view networkName, double revenue,
                                                   std::int64_t latencyMillis, std::string_view creativeId,
                                                   std::string_view message) {
    Loaded(adId, networkName, revenue, latencyMillis, creativeId, message);
}

void BaseRewardedController::OnRewardedVideoFailedToLoad(std::string_view message) { FailedToLoad(message); }

void BaseRewardedController::OnRewardedVideoShown(std::string_view adId, std::string_view, std::string_view message) {
    // Flow may be null, and the impression is counted all the same.
    if (Flow() != nullptr) Flow()->OnAdShown(adId);
    ++Admin::SuperUser::RewardedStats().ImpressionCount;
    Info("Shown: " + std::string(message));
}

// Reads the names saved by Show, since the mediation event carries only the revenue figure.
void BaseRewardedController::OnRewardedVideoImpressionTracked(float ecpm) { ImpressionTracked(ecpm, ScreenName(), Reason()); }

void BaseRewardedController::OnRewardedVideoClicked(std::string_view networkName, std::string_view placementName,
                                                    std::string_view creativeId, double revenue) {
    Clicked(networkName, placementName, creativeId, revenue);
}

void BaseRewardedController::OnRewardedVideoFailedToPlay(std::string_view adId, std::string_view message) {
    // True means the base has taken on a retry: this handler then logs nothing, keeps the callback
    // stored and leaves the app paused, as the ad may still play.
    if (RetriedAfterFailedToPlay(adId)) return;
    LogRewardedAttempt(ScreenName(), Reason(), RewardedAttemptResult::FailedToPlay);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::FailedToPlay);
    Info("Failed to play: " + std::string(message));
}

void BaseRewardedController::OnRewardedVideoReceivedReward() {
    _receivedReward = true;
    Info("Earned reward");
    // A reward before the close only sets the flag and waits for the close; one that comes while
    // the abort timer runs is answered here at once.
    if (_completedClosing) GiveReward();
}

void BaseRewardedController::OnRewardedVideoClosed(std::string_view message) {
    // The app is resumed and the dismissal announced before any outcome is delivered, so the
    // caller's callback runs in an app that is no longer paused for the ad.
    _completedClosing = true;
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "rwd_end");
    AdCallbacks::NotifyRewardedAdDismissed();
    Info("Closed: " + std::string(message));
    if (_receivedReward) {
        GiveReward();
    } else {
        // A second close for the same ad restarts the wait instead of leaving two timers running.
        StopAbortTimer();
        _abortRoutine = Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
            [self = Self()] {
                // The timer may outlive the controller, so it goes through the Self() handle and
                // does nothing once that holds null.
                if (*self != nullptr) static_cast<BaseRewardedController*>(*self)->Abort();
            },
            kAbortDelay);
    }
    Request();
}

void BaseRewardedController::GiveReward() {
    // Without this stop, a reward arriving 0.4 s after the close would be followed by an Aborted
    // at 1 s.
    StopAbortTimer();
    // The flags are cleared before delivery because the callback may start the next ad, whose own
    // flags must not be touched afterwards.
    _completedClosing = false;
    _receivedReward = false;
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::Success);
    Info("Received reward");
}

void BaseRewardedController::Abort() {
    // Runs from inside the timer routine itself, so the handle is only dropped, not stopped.
    // AbortPending turns false before the callback is called.
    _abortRoutine.reset();
    _completedClosing = false;
    _receivedReward = false;
    LogRewardedAttempt(ScreenName(), Reason(), RewardedAttemptResult::Aborted);
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::Aborted);
    Info("Aborted");
}

void BaseRewardedController::OnRewardedVideoLeavingApplication() { Info("Left application during ad"); }

void BaseRewardedController::OnRewardedVideoExpired() { Info("Cached ad expired"); }

}  // namespace Lanmere::Corvane::Monetization::Internal
