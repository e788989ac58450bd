/*
 * Decides whether an interstitial may play, plays it, and sees it through to its dismissal or
 * failure. Show asks CanShow, then either answers the caller at once or stores the callback,
 * announces a pause and hands over to the adapter, whose later On... calls resume the app and
 * deliver the stored callback. Leaving a pause feeds a second path, which checks the time spent in
 * the background and ends in the same Show, directly or after an announcing screen. The cooldown
 * time, last level and session count link one show to the gates of the next.
 */
#include "sdk/monetization/ads/BaseInterstitialController.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/monetization/ads/IPreBGInterScreen.h"

#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/user/UserData.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/FullscreenAdConfig.h"
#include "sdk/monetization/ads/PenaltyManager.h"

namespace Lanmere::Corvane::Monetization::Internal {
namespace {

constexpr std::string_view kTag = "INT";
using Config = FullscreenAdConfig::InterstitialConfig;
using Background = FullscreenAdConfig::BackgroundInterConfig;
using Platform::Engine::GameObject;

// Converts by number, so both enums must give the same result the same value.
GameData::AdAttemptResult Reported(AdAttemptResult result) {
    return static_cast<GameData::AdAttemptResult>(static_cast<std::int32_t>(result));
}

void LogAttempt(std::string_view screen, std::string_view reason, AdAttemptResult result) {
    GameData::Analytics::LogInterAdAttemptEvent(AdType::Inter, screen, reason, Reported(result));
}

// A caller's callback, guarded as listeners are.
void Deliver(const IInterstitialController::Callback& callback, AdAttemptResult result) {
    // An empty callback is normal: the background interstitial passes none.
    if (!callback) return;
    Tools::Internal::SafeInvoke(Listener<void(AdAttemptResult)>::FromCallable(callback, "callback"), result);
}

}  // namespace

// One string for the whole process, created at first use. Show overwrites it when an ad starts, so
// a refused attempt leaves the last started ad's screen in place.
std::string& BaseInterstitialController::ScreenName() {
    static std::string name;
    return name;
}

std::string& BaseInterstitialController::Reason() {
    static std::string reason;
    return reason;
}

// The Kind keeps string views, so the texts passed here must outlive the controller, as literals
// do.
BaseInterstitialController::BaseInterstitialController()
    : BaseFullscreenAdController({AdType::Inter, kTag, "inter_loaded", "last_loaded_inter", "last_loaded_inter_creative_id",
                                  &AdCallbacks::NotifyInterstitialAdLoaded}) {}

BaseInterstitialController::~BaseInterstitialController() {
    // Comes first because the open screen's completion callback captures this and would call Show
    // on a destroyed controller.
    ClosePreBgInterScreen();
    // The base destructor has not run yet, so the activation state still tells whether the pause
    // listener is registered.
    if (IsActivated()) {
        Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(
            CORVANE_LISTENER(this, &BaseInterstitialController::OnPauseStateChanged));
    }
    Core::SessionTracker::RemoveSessionStartListener(
        CORVANE_LISTENER(this, &BaseInterstitialController::ResetSessionInterCount));
    if (_followsRewardedDismissal) {
        AdCallbacks::RemoveRewardedAdDismissedListener(CORVANE_LISTENER(this, &BaseInterstitialController::ResetCooldown));
    }
    GameData::RemoteConfigManager::RemoveFetchListener(CORVANE_LISTENER(this, &BaseInterstitialController::ParseRemoteValues));
}

void BaseInterstitialController::ParseRemoteValues() {
    // Refreshed before the next test, which reads the new values. This runs once at start and
    // again on each remote fetch.
    FullscreenAdConfig::Refresh();
    if (Config::ResetCooldownAfterRewarded()) {
        _followsRewardedDismissal = true;
        AdCallbacks::AddRewardedAdDismissedListener(CORVANE_LISTENER(this, &BaseInterstitialController::ResetCooldown));
    }
}

void BaseInterstitialController::Initialize() {
    ParseRemoteValues();
    GameData::RemoteConfigManager::AddFetchListener(CORVANE_LISTENER(this, &BaseInterstitialController::ParseRemoteValues));
    // Comes last because it may call OnInitialized, and so activate and request a load, before it
    // returns. The remote pacing has been read by then.
    WaitForInitialization();
}

void BaseInterstitialController::OnInitialized() {
    _sessionInterCount = 0;
    Core::SessionTracker::AddSessionStartListener(CORVANE_LISTENER(this, &BaseInterstitialController::ResetSessionInterCount));
    // The base call activates the controller, so the session count and its listener are set up
    // before it.
    BaseFullscreenAdController::OnInitialized();
}

void BaseInterstitialController::Activate() {
    // Tested here as well as in the base: the base's own test comes after the pause listener is
    // added and could not prevent a second registration.
    if (IsActivated()) return;
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        CORVANE_LISTENER(this, &BaseInterstitialController::OnPauseStateChanged));
    BaseFullscreenAdController::Activate();
}

void BaseInterstitialController::Deactivate() {
    if (!IsActivated()) return;
    Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(
        CORVANE_LISTENER(this, &BaseInterstitialController::OnPauseStateChanged));
    BaseFullscreenAdController::Deactivate();
}

void BaseInterstitialController::ResetCooldown() {
    // Restarts both pacing gates of CanShow, the one by time and the one by level. It runs when an
    // ad starts and, if the remote config asks for it, when a rewarded ad is dismissed.
    NoteImpression();
    _lastImpressionLevel = Core::UserData::GetProgress();
}

AdAttemptResult BaseInterstitialController::CanShow(const AdConditionModifier& modifier) {
    if (!modifier.IgnoreNoAds && Core::UserData::HasNoAds()) return AdAttemptResult::NoAds;
    if (!IsActivated()) return AdAttemptResult::NotReady;
    const std::int32_t progress = Core::UserData::GetProgress();
    // A negative modifier value means the remote config decides, while 0 is a real override. The
    // session cap and the cooldown below follow the same rule.
    const std::int32_t minLevel = modifier.MinimumLevel >= 0 ? modifier.MinimumLevel : Config::MinLevel();
    if (progress < minLevel) return AdAttemptResult::LowLevel;
    const std::int32_t cap = modifier.MaxAdsPerSession >= 0 ? modifier.MaxAdsPerSession : Config::MaxInterPerSession();
    // A cap of 5 refuses the sixth ad, since the count is already 5 by then.
    if (cap >= 1 && _sessionInterCount >= cap) return AdAttemptResult::SessionLimit;
    const std::int32_t cooldown = modifier.Cooldown >= 0 ? modifier.Cooldown : Config::Cooldown(progress);
    if (TimeSinceLastImpression() < static_cast<float>(cooldown)) return AdAttemptResult::Cooldown;
    // With an interval of 3 and the last ad at level 10, level 12 is refused and level 13 passes.
    // The last level starts at 0, so before the first ad the player's level itself must reach the
    // interval.
    if (progress - _lastImpressionLevel < Config::LevelInterval()) return AdAttemptResult::LevelCooldown;
    // Asks the adapter directly because IsReady also requires a connection, and the offline
    // results need to tell whether an ad was loaded.
    const bool ready = IsReadyInternal();
    if (!Core::ConnectionListener::Reachable()) {
        return ready ? AdAttemptResult::NoConnectionWithFill : AdAttemptResult::NoConnection;
    }
    if (!ready) return FillCount() > 0 ? AdAttemptResult::NoFill : AdAttemptResult::NoFillFirstRequest;
    // Revenue is per impression: 0.004 makes an eCPM of 4, which a minimum of 5 refuses. A minimum
    // of 0 or less turns the gate off.
    if (modifier.MinimumEcpm > 0 && LoadedAdRevenue() * 1000.0 < modifier.MinimumEcpm) return AdAttemptResult::LowEcpm;
    return AdAttemptResult::Success;
}

void BaseInterstitialController::Show(const GameData::ScreenInternal& screen, std::string_view reason, Callback callback,
                                      const AdConditionModifier& modifier) {
    Core::Log::Info(kTag, "Invoked show at screen: " + screen.ToString() + " with reason: " + std::string(reason));
    const AdAttemptResult result = CanShow(modifier);
    LogAttempt(screen.ToString(), reason, result);
    if (result == AdAttemptResult::Success) {
        // The callback, screen and reason are stored before ShowInternal because the adapter's
        // handlers read them, possibly while that call is still running.
        _currentCallback = std::move(callback);
        ScreenName() = screen.ToString();
        Reason() = std::string(reason);
        Ads::SetLastShownFullscreenAdType(AdType::Inter);
        // The cooldown counts from the start of the ad, not from its dismissal. A modifier can
        // leave the earlier cooldown running.
        if (modifier.ResetCooldown) ResetCooldown();
        AnnouncePlay();
        ShowInternal();
        Tools::PenaltyManager::RegisterInterstitialWatched();
        Info("Trying to show");
        return;
    }
    Admin::SuperUser::DetailedAdStats& stats = Admin::SuperUser::InterStats();
    // Having no ad counts as watched for the penalty and asks for a load, while being offline
    // counts as missed. The pacing refusals leave the penalty alone.
    switch (result) {
        case AdAttemptResult::NoFill:
        case AdAttemptResult::NoFillFirstRequest:
            Info("Ad is not ready");
            ++stats.NoFillCount;
            Tools::PenaltyManager::RegisterInterstitialWatched();
            Request();
            break;
        case AdAttemptResult::NoConnectionWithFill:
            Info("Ad is ready but no internet connection");
            ++stats.NoConnectionCount;
            Tools::PenaltyManager::RegisterInterstitialMissed();
            break;
        case AdAttemptResult::NoConnection:
            Info("No internet connection");
            ++stats.NoConnectionCount;
            Tools::PenaltyManager::RegisterInterstitialMissed();
            break;
        case AdAttemptResult::NotReady: Info("Component is not ready"); break;
        case AdAttemptResult::SessionLimit: Info("Session interstitial limit reached"); break;
        case AdAttemptResult::LowEcpm:
            Info("Ecpm is lower than expected");
            ++stats.LowEcpmCount;
            break;
        case AdAttemptResult::Cooldown:
            Info("Cooldown is not passed yet");
            ++stats.CooldownCount;
            break;
        case AdAttemptResult::NoAds: Info("User has no ads"); break;
        case AdAttemptResult::LowLevel:
            Info("User level is lower than expected");
            ++stats.LowLevelCount;
            break;
        default: break;
    }
    // The callback was moved away only on success, so it is still whole here. It runs last, so a
    // caller that tries again from inside it finds the counters up to date.
    Deliver(callback, result);
}


void BaseInterstitialController::AnnouncePlay() {
    // Needs one matching NotifyResume, sent on dismissal or final failure. The silent retry calls
    // ShowInternal directly and does not announce a second pause.
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Interstitial);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "inter_start");
    Info("Will be shown: no info");
}

// The member is emptied before the callback runs. A callback that calls Show can then store a new
// one without losing it, and a repeated SDK answer finds nothing to deliver.
IInterstitialController::Callback BaseInterstitialController::TakeCurrentCallback() { return std::exchange(_currentCallback, nullptr); }

void BaseInterstitialController::OnInterstitialLoaded(std::string_view adId, std::string_view networkName, double revenue,
                                                      std::int64_t latencyMillis, std::string_view creativeId,
                                                      std::string_view message) {
    Loaded(adId, networkName, revenue, latencyMillis, creativeId, message);
}

void BaseInterstitialController::OnInterstitialFailedToLoad(std::string_view message) { FailedToLoad(message); }

void BaseInterstitialController::OnInterstitialShown(std::string_view adId, std::string_view message) {
    if (Flow() != nullptr) Flow()->OnAdShown(adId);
    ++Admin::SuperUser::InterStats().ImpressionCount;
    // Counted when the SDK reports the ad as shown, not in Show, so a play that fails without
    // being shown uses up none of the session cap.
    ++_sessionInterCount;
    Info("Shown: " + std::string(message));
}

// The adapter passes just the eCPM; screen and reason come from the Show that started the ad.
void BaseInterstitialController::OnInterstitialImpressionTracked(float ecpm) { ImpressionTracked(ecpm, ScreenName(), Reason()); }

void BaseInterstitialController::OnInterstitialClicked(std::string_view networkName, std::string_view placementName,
                                                       std::string_view creativeId, double revenue) {
    Clicked(networkName, placementName, creativeId, revenue);
}

void BaseInterstitialController::OnInterstitialFailedToPlay(std::string_view adId, std::string_view message) {
    // While the retry plays, the app stays paused and the callback stays stored, so the caller
    // learns nothing of the first failure.
    if (RetriedAfterFailedToPlay(adId)) return;
    LogAttempt(ScreenName(), Reason(), AdAttemptResult::FailedToPlay);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
    Deliver(TakeCurrentCallback(), AdAttemptResult::FailedToPlay);
    Info("Failed to play: " + std::string(message));
}

void BaseInterstitialController::OnInterstitialDismissed(std::string_view message) {
    // The app is resumed before the caller's callback and the dismissal listeners run, so they do
    // not start under this ad's pause.
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Interstitial);
    Core::Internal::Reporting::SetCustomKey(Ads::LAST_EVENT_KEY, "inter_end");
    Deliver(TakeCurrentCallback(), AdAttemptResult::Success);
    AdCallbacks::NotifyInterstitialAdDismissed();
    Info("Closed: " + std::string(message));
    // The ad is used up, so the next load starts here. If a callback has already caused one,
    // Request does nothing.
    Request();
}

void BaseInterstitialController::OnInterstitialExpired() { Info("Cached ad expired"); }

void BaseInterstitialController::OnPauseStateChanged(bool paused) {
    if (!paused) OfferBackgroundInterstitial();
}

void BaseInterstitialController::OfferBackgroundInterstitial() {
    // Only a return from the background: an ad's or a purchase's own resume comes right after.
    if (Core::AppPauseTracker::TimeSinceLastInternalResume() < 3.0f) return;
    if (Background::IsActiveSceneRestricted()) {
        LogAttempt("background", Reason(), AdAttemptResult::SceneRestriction);
        return;
    }
    const float away = Core::SessionTracker::LastBackgroundLength();
    const std::int32_t timeout = Background::Timeout();
    // A timeout below 1 means no upper limit. With 600, a stay of 600 seconds still passes and a
    // longer one is refused.
    if (timeout >= 1 && away > static_cast<float>(timeout)) {
        LogAttempt("background", Reason(), AdAttemptResult::BGTimeout);
        return;
    }
    const std::int32_t required = Background::RequiredBackgroundTime(Core::UserData::GetProgress());
    // Three quarters of the required time is not quite enough: with 40 required, 30 seconds gives
    // 0.75 and returns, 31 gives 0.775 and goes on. The negated test also returns for 0 divided by
    // 0, which is not a number and fails every comparison.
    if (!(away / static_cast<float>(required) > 0.75f)) return;
    // Used up only by a return that got past the checks above, so a short stay leaves the skip
    // waiting for the next one.
    if (_skipBgInterForOnce) {
        _skipBgInterForOnce = false;
        Info("Background interstitial skipped for once");
        return;
    }
    AdConditionModifier modifier;
    modifier.MinimumLevel = Background::MinimumLevel();
    // The full required time must also have passed since the last impression: with 40 required, a
    // stay of 31 seconds goes on to here but needs 40 seconds without an ad.
    modifier.Cooldown = required;
    // True means the screen will call Show itself with the same modifier, so calling it here too
    // would make two attempts.
    if (OpenPreBgInterScreen(modifier)) return;
    Show(GameData::ScreenInternal("Background"), "background", nullptr, modifier);
}

bool BaseInterstitialController::OpenPreBgInterScreen(const AdConditionModifier& modifier) {
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    if (!Background::PreBgInterScreenEnabled() || !_isPreBgInterScreenEnabled || developer == nullptr ||
        developer->PreBackgroundInterPrefab.empty() || _preBgInterScreen != nullptr) {
        return false;
    }
    // A screen that announces an ad which then may not show would only hold the player up: Show
    // answers (and reports) the refusal at once instead.
    if (CanShow(modifier) != AdAttemptResult::Success) return false;
    const GameObject* original = Platform::Engine::TemplateCatalog::Load(developer->PreBackgroundInterPrefab);
    if (original == nullptr) {
        Core::Log::Error("INT", "There is no pre-background-interstitial screen template '" +
                                    developer->PreBackgroundInterPrefab + "'");
        return false;
    }
    // A template with its own canvas becomes a root object; another one is placed under the shared
    // canvas.
    const bool ownCanvas = original->GetComponent<Platform::Engine::Canvas>() != nullptr;
    GameObject& screen =
        GameObject::Instantiate(*original, ownCanvas ? nullptr : &Core::Internal::UIElements::CanvasTransform().GetGameObject());
    IPreBGInterScreen* implementation = screen.GetComponent<IPreBGInterScreen>();
    if (implementation == nullptr) {
        // The copy already exists in the scene, so it is destroyed before the fallback to a direct
        // show.
        GameObject::Destroy(screen);
        Core::Log::Error("INT", "The pre-background-interstitial screen template '" + developer->PreBackgroundInterPrefab +
                                    "' must implement IPreBGInterScreen");
        return false;
    }
    // Stored before Initialize because the screen may complete within that call, and the
    // completion does nothing while this reference is null.
    _preBgInterScreen = &screen;
    // The modifier is captured by value since the caller's is a local that is gone when the screen
    // completes.
    implementation->Initialize(Platform::Listener<void()>::FromCallable(
        [this, modifier] {
            if (_preBgInterScreen == nullptr) return;   // called once only
            GameObject::Destroy(*_preBgInterScreen);
            _preBgInterScreen = nullptr;
            // Show runs the gates again, as the connection or the loaded ad may have changed while
            // the screen was open.
            Show(GameData::ScreenInternal("Background"), "background", nullptr, modifier);
        },
        "PreBgInterScreen.OnComplete"));
    return true;
}

void BaseInterstitialController::ClosePreBgInterScreen() {
    if (_preBgInterScreen == nullptr) return;
    GameObject* screen = _preBgInterScreen.Get();
    // Cleared before Dismiss, so a completion triggered by it finds no open screen and returns
    // without starting an ad.
    _preBgInterScreen = nullptr;
    if (IPreBGInterScreen* implementation = screen->GetComponent<IPreBGInterScreen>()) implementation->Dismiss();
    GameObject::Destroy(*screen);
}

}  // namespace Lanmere::Corvane::Monetization::Internal
