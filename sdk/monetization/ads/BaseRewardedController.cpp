#include "sdk/monetization/ads/BaseRewardedController.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/runtime/NumberText.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/AdControllerHooks.h"
#include "sdk/monetization/ads/Ads.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

constexpr std::string_view kRewardedTag = "RWD";
// Seconds after a close without a reward before the show answers Aborted.
constexpr float kAbortDelay = 1.0f;

// Real seconds since start-up.
float RealSeconds() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

void RewardedInfo(std::string_view message) { Core::Log::InfoSilent(kRewardedTag, message); }

void LogRewardedAttempt(std::string_view screen, std::string_view reason, RewardedAttemptResult result) {
    GameData::Analytics::LogRewardedAdAttemptEvent(AdType::Rewarded, screen, reason,
                                                   static_cast<GameData::AdAttemptResult>(static_cast<std::int32_t>(result)));
}

// A caller's callback, guarded as listeners are.
void DeliverRewarded(const IRewardedController::Callback& callback, RewardedAttemptResult result) {
    if (!callback) return;
    Tools::Internal::SafeInvoke(Listener<void(RewardedAttemptResult)>::FromCallable(callback, "callback"), result);
}

}  // namespace

std::string& BaseRewardedController::ScreenName() {
    static std::string name;
    return name;
}

std::string& BaseRewardedController::Reason() {
    static std::string reason;
    return reason;
}

BaseRewardedController::BaseRewardedController() : _self(std::make_shared<BaseRewardedController*>(this)) {}

BaseRewardedController::~BaseRewardedController() {
    *_self = nullptr;
    if (_isActivated) {
        Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &BaseRewardedController::OnConnectionChanged));
    }
}

void BaseRewardedController::Initialize() {
    if (InitializedInternal()) {
        OnInitialized();
    } else {
        SetInitializationEventInternal([self = _self] {
            if (*self != nullptr) (*self)->OnInitialized();
        });
    }
}

void BaseRewardedController::OnInitialized() {
    _flowController = std::make_unique<FlowController>(
        AdType::Rewarded,
        FlowController::DoubleSetter::FromCallable([this](double v) { SetCeilingInternal(v); }, "SetCeilingInternal"),
        FlowController::DoubleSetter::FromCallable([this](double v) { SetFloorInternal(v); }, "SetFloorInternal"));
    Activate();
}

void BaseRewardedController::Activate() {
    if (_isActivated) return;
    _isActivated = true;
    if (!_activeRequest) SetRequestEventsInternal();
    SetEventsInternal();
    Core::ConnectionListener::AddPersistentListener(CORVANE_LISTENER(this, &BaseRewardedController::OnConnectionChanged));
    if (Core::ConnectionListener::Reachable()) Request();
}

void BaseRewardedController::Deactivate() {
    if (!_isActivated) return;
    _isActivated = false;
    Core::ConnectionListener::RemovePersistentListener(CORVANE_LISTENER(this, &BaseRewardedController::OnConnectionChanged));
    // A load in flight keeps its two callbacks until its answer arrives.
    if (!_activeRequest) UnsetRequestEventsInternal();
    UnsetEventsInternal();
}

void BaseRewardedController::OnConnectionChanged(bool reachable) {
    if (reachable) Request();
}

void BaseRewardedController::Request() {
    if (_activeRequest) return;
    _activeRequest = true;
    RequestInternal();
    GameData::Analytics::LogAdRequestEvent(AdType::Rewarded, _flowController ? _flowController->GetCeilingReferenceECPM()
                                                                             : FlowController::CEILING_ECPM_RESET_VALUE);
    RewardedInfo("Request is invoked");
}

void BaseRewardedController::RetryRequest() {
    // Deactivated meanwhile: its load callbacks are gone, so a load now would never end. The next
    // activation requests again.
    if (!_isActivated) return;
    Request();
}

bool BaseRewardedController::IsReady() const {
    return _isActivated && Core::ConnectionListener::Reachable() && const_cast<BaseRewardedController*>(this)->IsReadyInternal();
}

double BaseRewardedController::LoadedAdEcpm() const { return IsReady() ? _loadedAdRevenue * 1000.0 : 0.0; }

float BaseRewardedController::TimeSinceLastImpression() const { return RealSeconds() - _lastImpressionTime; }

void BaseRewardedController::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback) {
    const std::string screenName = screen.ToString();
    Core::Log::Info(kRewardedTag, "Invoked show at screen: " + screenName);
    if (!_isActivated) {
        RewardedInfo("Component is not ready");
        LogRewardedAttempt(screenName, reason, RewardedAttemptResult::NotReady);
        DeliverRewarded(callback, RewardedAttemptResult::NotReady);
        return;
    }
    if (!Core::ConnectionListener::Reachable()) {
        const RewardedAttemptResult result =
            IsReadyInternal() ? RewardedAttemptResult::NoConnectionWithFill : RewardedAttemptResult::NoConnection;
        LogRewardedAttempt(screenName, reason, result);
        DeliverRewarded(callback, result);
        RewardedInfo("No internet connection");
        return;
    }
    // The earlier ad's pending outcome is dropped: its callback hears nothing more.
    StopAbortTimer();
    if (IsReadyInternal()) {
        _currentCallback = std::move(callback);
        ScreenName() = screenName;
        Reason() = std::string(reason);
        LogRewardedAttempt(screenName, reason, RewardedAttemptResult::Success);
        Ads::SetLastShownFullscreenAdType(AdType::Rewarded);
        AnnouncePlay();
        ShowInternal();
        RewardedInfo("Trying to show");
        return;
    }
    RewardedInfo("Ad is not ready. Trying to send request");
    const RewardedAttemptResult result = _fillCount > 0 ? RewardedAttemptResult::NoFill : RewardedAttemptResult::NoFillFirstRequest;
    LogRewardedAttempt(screenName, reason, result);
    DeliverRewarded(callback, result);
    Request();
}

void BaseRewardedController::AnnouncePlay() {
    // A new ad: whatever the last one reported late (a reward after its abort) is not this one's.
    _completedClosing = false;
    _receivedReward = false;
    _lastImpressionTime = RealSeconds();
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::RewardedVideo);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "rwd_start");
    RewardedInfo("Will be shown: no info");
}

IRewardedController::Callback BaseRewardedController::TakeCurrentCallback() { return std::exchange(_currentCallback, nullptr); }

void BaseRewardedController::StopAbortTimer() {
    if (!_abortRoutine) return;
    Core::Internal::CoroutineManager::Stop(*_abortRoutine);
    _abortRoutine.reset();
}

void BaseRewardedController::OnRewardedVideoLoaded(std::string_view adId, std::string_view networkName, double revenue,
                                                   std::int64_t latencyMillis, std::string_view creativeId,
                                                   std::string_view message) {
    _activeRequest = false;
    _loadedAdRevenue = revenue;
    ++_fillCount;
    requestCount = 0;
    if (_flowController) _flowController->OnAdLoaded(adId, networkName, revenue);
    if (!_isActivated) UnsetRequestEventsInternal();
    GameData::Analytics::LogAdLoadedEvent(AdType::Rewarded, networkName, revenue, static_cast<double>(latencyMillis));
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "rwd_loaded");
    Core::Internal::Reporting::SetCustomKey("last_loaded_rewarded", networkName);
    Core::Internal::Reporting::SetCustomKey("last_loaded_rewarded_creative_id", creativeId);
    AdCallbacks::NotifyRewardedAdLoaded(static_cast<float>(revenue));
    RewardedInfo("Loaded: " + std::string(message) + " | Network: " + std::string(networkName) +
         " | Revenue: " + Platform::NumberText::ToString(revenue));
}

float BaseRewardedController::GetRetryIntervalInternal() { return static_cast<float>((1 << std::min(requestCount, 7)) + 5); }

void BaseRewardedController::OnRewardedVideoFailedToLoad(std::string_view message) {
    _activeRequest = false;
    ++requestCount;
    if (_flowController) _flowController->OnAdFailedToLoad(requestCount);
    if (_isActivated) {
        Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
            [self = _self] {
                if (*self != nullptr) (*self)->RetryRequest();
            },
            GetRetryIntervalInternal());
    } else {
        UnsetRequestEventsInternal();
    }
    RewardedInfo("Failed to load: " + std::string(message));
}

void BaseRewardedController::OnRewardedVideoShown(std::string_view adId, std::string_view, std::string_view message) {
    if (_flowController) _flowController->OnAdShown(adId);
    ++Admin::SuperUser::RewardedStats().ImpressionCount;
    RewardedInfo("Shown: " + std::string(message));
}

void BaseRewardedController::OnRewardedVideoImpressionTracked(float ecpm) {
    GameData::Analytics::LogFullscreenAdImpressionEvent(AdType::Rewarded, ecpm, ScreenName(), Reason());
    if (AdControllerHooks::AddAdRevenue != nullptr) AdControllerHooks::AddAdRevenue(ecpm, AdType::Rewarded);
}

void BaseRewardedController::OnRewardedVideoClicked(std::string_view networkName, std::string_view placementName,
                                                    std::string_view creativeId, double revenue) {
    RewardedInfo("Clicked on ad");
    GameData::Analytics::LogFullscreenAdClickEvent(AdType::Rewarded, networkName, placementName, creativeId, revenue);
}

void BaseRewardedController::OnRewardedVideoFailedToPlay(std::string_view adId, std::string_view message) {
    if (_flowController) _flowController->OnAdShown(adId);
    Request();
    if (!_retriedAfterFailedToPlay && IsReadyInternal()) {
        _retriedAfterFailedToPlay = true;
        ShowInternal();
        return;
    }
    _retriedAfterFailedToPlay = false;
    LogRewardedAttempt(ScreenName(), Reason(), RewardedAttemptResult::FailedToPlay);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::FailedToPlay);
    RewardedInfo("Failed to play: " + std::string(message));
}

void BaseRewardedController::OnRewardedVideoReceivedReward() {
    _receivedReward = true;
    RewardedInfo("Earned reward");
    if (_completedClosing) GiveReward();
}

void BaseRewardedController::OnRewardedVideoClosed(std::string_view message) {
    _completedClosing = true;
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::RewardedVideo);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "rwd_end");
    AdCallbacks::NotifyRewardedAdDismissed();
    RewardedInfo("Closed: " + std::string(message));
    if (_receivedReward) {
        GiveReward();
    } else {
        StopAbortTimer();
        _abortRoutine = Core::Internal::CoroutineManager::InvokeAfterSecondsRealtime(
            [self = _self] {
                if (*self != nullptr) (*self)->Abort();
            },
            kAbortDelay);
    }
    Request();
}

void BaseRewardedController::GiveReward() {
    StopAbortTimer();
    _completedClosing = false;
    _receivedReward = false;
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::Success);
    RewardedInfo("Received reward");
}

void BaseRewardedController::Abort() {
    _abortRoutine.reset();
    _completedClosing = false;
    _receivedReward = false;
    LogRewardedAttempt(ScreenName(), Reason(), RewardedAttemptResult::Aborted);
    DeliverRewarded(TakeCurrentCallback(), RewardedAttemptResult::Aborted);
    RewardedInfo("Aborted");
}

void BaseRewardedController::OnRewardedVideoLeavingApplication() { RewardedInfo("Left application during ad"); }

void BaseRewardedController::OnRewardedVideoExpired() { RewardedInfo("Cached ad expired"); }

}  // namespace Lanmere::Corvane::Monetization::Internal
