/*
 * Decides when and how consent is asked, with all its state in one static PrivacyManagerState.
 * Init notes the time and the active scene and registers for progress and scene unloads. The
 * loader's own request, the unload of its scene and the progress threshold then all lead into
 * AskConsentIEnumerator. That routine lets one flow run at a time, waits while the loader hold
 * lasts and picks the first-request or the revisit flow. Init has to come first, because the waits
 * are measured from its time and unloads are compared with its scene name.
 */
#include "sdk/monetization/privacy/PrivacyManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Subscription.h"
#include "platform/services/SystemBrowser.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/config/CorvaneData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"
#include "sdk/monetization/privacy/TCFManager.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::CoroutineManager;
using Core::Internal::Tag;
using Platform::Engine::NextFrame;

// The values here are those before Init. isFirstRequest goes false when the first flow starts, and
// OnUserProgress can set it back to true. autoAskCoroutine means something only while
// autoAskScheduled is true. requiredProgress stays -1 until Init reads the remote value, and
// timeToWait is in seconds.
struct PrivacyManagerState {
    bool isFirstRequest = true;
    bool consentFlowRunning = false;
    float initTime = 0;
    CoroutineManager::Handle autoAskCoroutine;
    bool autoAskScheduled = false;
    int requiredProgress = -1;
    int timeToWait = 5;
    std::string loaderScene;
    Platform::Engine::Subscription sceneUnloads;
    std::function<bool()> loaderHoldForTests;
};

PrivacyManagerState& ThePrivacyManagerState() {
    static PrivacyManagerState state;
    return state;
}

// Gives 0 when no application runs, so SinceInit then stays at 0 if Init had no application
// either.
float RealTime() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->RealtimeSinceStartup()) : 0.0f;
}

float SinceInit() { return RealTime() - ThePrivacyManagerState().initTime; }

// The comparison is strict: with 5 s, 4.9 s is still within the time and 5.0 s is not. With 0 s it
// is false from the start, so nothing waits.
bool WithinWaitTime() { return SinceInit() < static_cast<float>(ThePrivacyManagerState().timeToWait); }

// Adding and removing both build the listener here, from the same function and name, so that the
// removal names the listener that was added.
Platform::Listener<void(std::int32_t)> ProgressListener() {
    return Platform::MakeListener(&PrivacyManager::OnUserProgress, "OnUserProgress");
}

void IgnoreLocation(Tools::LocationData) {}

bool Authorized() { return NativeConsentManager::GetAuthorizationStatus() == AuthorizationStatus::Authorized; }

// Missing resource data counts as a build with ads, which leads to the consent forms and not to
// the plain notice.
bool AdsAvailable() {
    const Core::ResourceData* resources = Core::ResourceData::Instance();
    return resources == nullptr || resources->AdsAvailable;
}

void PostPrivacy() {
    if (PrivacyHooks::PostPrivacyInitializeSystems != nullptr) PrivacyHooks::PostPrivacyInitializeSystems();
}

// Does nothing unless a delayed request is pending, so an empty or finished handle is not passed
// to Stop.
void StopAutoAsk() {
    PrivacyManagerState& state = ThePrivacyManagerState();
    if (!state.autoAskScheduled) return;
    CoroutineManager::Stop(state.autoAskCoroutine);
    state.autoAskCoroutine = {};
    state.autoAskScheduled = false;
}

// Each branch ends in PostPrivacy, also the one that shows nothing because tracking is not
// authorized; without that call the start-up would not go on to its post-consent phase. The call
// comes after the awaited form has ended, so that the phase starts with the answer given.
Platform::Engine::Routine FirstRequestFlow() {
    if (Authorized() && AdsAvailable()) {
        co_await TCFManager::AskConsentAsync(false);
        // The status is read once the TCF routine has ended. The second popup follows only on
        // NotNeeded, so a player who falls under TCF is not asked twice.
        if (TCFManager::Status() == TCFStatus::NotNeeded) co_await GdprManager::AskConsentIEnumerator(false);
        PostPrivacy();
    } else if (Authorized()) {
        co_await PrivacyNoticeManager::AskConsentIEnumerator(false);
        PostPrivacy();
    } else {
        PostPrivacy();
    }
}

// Reopens what the player saw before, with TCF taking precedence when both were shown. It doesn't
// call PostPrivacy, which belongs to the first request.
Platform::Engine::Routine RevisitFlow() {
    if (Authorized() && AdsAvailable()) {
        if (TCFManager::HasBeenShownBefore()) {
            co_await TCFManager::AskConsentAsync(true);
        } else if (GdprManager::HasBeenShownBefore()) {
            co_await GdprManager::AskConsentIEnumerator(true);
        } else {
            PrivacyManager::OpenPrivacyPolicyURL();
        }
    } else {
        PrivacyManager::OpenPrivacyPolicyURL();
    }
}

}  // namespace

void PrivacyManager::Init() {
    Core::Internal::EntryPoints::Record<PrivacyManager>("Init");
    PrivacyManagerState& state = ThePrivacyManagerState();
    auto* app = Platform::Engine::Application::TryCurrent();
    // In the editor the wait is 0 s, so requests go ahead without holding for the services.
    if (app != nullptr && app->Settings().IsEditor) state.timeToWait = 0;
    state.initTime = RealTime();
    state.loaderScene = app != nullptr ? app->Scenes().ActiveSceneName() : std::string();
    // The answer is dropped here; the call is made early to get the look-up going, with its own
    // limit of 4 s.
    Tools::GeoLocation::RequestCountryCodeAsync(Platform::MakeListener(&IgnoreLocation, "IgnoreLocation"),
                                                LOCATION_TIMEOUT_SECONDS);
    NativeConsentManager::Init();
    GdprManager::Init();
    TCFManager::Init();
    state.requiredProgress = GameData::RemoteConfigManager::GetIntValue("CRV_privacy_required_progress", 5);
    Log::Info(Tag::PRIVACY, "Required progress:" + std::to_string(state.requiredProgress));
    // The engine holds one scene at a time: exactly one is loaded once the application runs.
    const bool oneSceneLoaded = app != nullptr;
    if ((state.requiredProgress >= 1 && Core::UserData::GetProgress() < state.requiredProgress) || oneSceneLoaded) {
        Core::UserData::AddProgressListener(ProgressListener());
    }
    if (app != nullptr) {
        state.sceneUnloads = app->Scenes().OnSceneUnloaded([](const std::string& scene) { OnSceneUnloaded(scene); });
    }
}

void PrivacyManager::AskConsent(bool isRevisiting) { CoroutineManager::Invoke(AskConsentIEnumerator(isRevisiting)); }

Platform::Engine::RoutineHandle PrivacyManager::AskConsentAsync(bool isRevisiting) {
    Core::Internal::EntryPoints::Record<PrivacyManager>(isRevisiting ? "AskConsentAsync(revisiting)" : "AskConsentAsync");
    return CoroutineManager::Invoke(AskConsentIEnumerator(isRevisiting));
}

// The checks run in a fixed order: a running flow first, then the wait, then whether the request
// suits isFirstRequest. The last check comes after the wait, so it uses the flag as it stands when
// the flow is about to start.
Platform::Engine::Routine PrivacyManager::AskConsentIEnumerator(bool isRevisiting) {
    PrivacyManagerState& state = ThePrivacyManagerState();
    // This return stands before clearRunning is created. A refused second request therefore leaves
    // the flag of the running flow alone.
    if (state.consentFlowRunning) co_return;
    state.consentFlowRunning = true;
    // Cleared however the routine ends: at its end, or when it is stopped.
    struct ClearRunning {
        ~ClearRunning() { ThePrivacyManagerState().consentFlowRunning = false; }
    } clearRunning;

    // A request has arrived, so the automatic one is no longer needed: both its trigger, the scene
    // unload, and a delayed call already scheduled are cancelled.
    if (state.isFirstRequest) {
        state.sceneUnloads.Cancel();
        StopAutoAsk();
    }
    // Gives up at least one frame while the wait time lasts, even when no hold is required.
    if (WithinWaitTime()) co_await NextFrame{};
    while (LoaderHoldRequired() && WithinWaitTime()) co_await NextFrame{};

    if (isRevisiting && state.isFirstRequest) {
        Log::Warning(Tag::PRIVACY, "AskConsent called with isRevisiting = true, but it's actually the first request, "
                                   "first request flow will be applied");
    } else if (!isRevisiting && !state.isFirstRequest) {
        Log::Error(Tag::PRIVACY, "AskConsent called with isRevisiting = false, but it's not the first request");
        co_return;
    }
    if (state.isFirstRequest) {
        // Cleared before the flow is awaited, so the request counts as made even if the routine is
        // stopped while a form is open.
        state.isFirstRequest = false;
        co_await FirstRequestFlow();
    } else {
        co_await RevisitFlow();
    }
}

// The order decides the answer. Denied tracking ends the hold at once. The native consent is asked
// before the connection, so it can hold the loader offline too. The other two services count only
// when the network is reachable, so an offline start is not held for them.
bool PrivacyManager::LoaderHoldRequired() {
    const PrivacyManagerState& state = ThePrivacyManagerState();
    if (state.loaderHoldForTests) return state.loaderHoldForTests();
    const AuthorizationStatus tracking = NativeConsentManager::GetAuthorizationStatus();
    if (tracking == AuthorizationStatus::Denied) return false;
    if (NativeConsentManager::LoaderHoldRequired()) return true;
    if (!Core::ConnectionListener::Reachable()) return false;
    if (GdprManager::LoaderHoldRequired()) return true;
    return TCFManager::LoaderHoldRequired();
}

void PrivacyManager::OnUserProgress(int progress) {
    PrivacyManagerState& state = ThePrivacyManagerState();
    Log::Info(Tag::PRIVACY, "User progress:" + std::to_string(progress));
    // With a threshold of 5, progress 4 returns here and keeps the listener, while 5 goes on and
    // removes it, so the check passes once.
    if (progress < state.requiredProgress) return;
    Core::UserData::RemoveProgressListener(ProgressListener());
    const bool tcfShown = TCFManager::HasBeenShownBefore();
    const bool gdprShown = GdprManager::HasBeenShownBefore();
    Log::Info(Tag::PRIVACY, std::string("Has TCF been shown before: ") + (tcfShown ? "True" : "False"));
    Log::Info(Tag::PRIVACY, std::string("Has GDPR been shown before: ") + (gdprShown ? "True" : "False"));
    if (tcfShown || gdprShown) return;
    Log::Info(Tag::PRIVACY, "Showing level based privacy consent");
    // Without this, AskConsent(false) would be refused as a late start-up request if the first
    // flow had already run.
    state.isFirstRequest = true;
    AskConsent(false);
}

void PrivacyManager::OnSceneUnloaded(const std::string& scene) {
    PrivacyManagerState& state = ThePrivacyManagerState();
    // Other scenes are ignored and the subscription stays, still waiting for the loader scene.
    if (scene != state.loaderScene) return;
    const float elapsed = SinceInit();
    // Example with a 5 s wait: an unload at 6 s asks at once, and so does one at 2 s when no hold
    // is required. With a hold at 2 s, the request is scheduled 5 - 2 = 3 s later.
    if (elapsed > static_cast<float>(state.timeToWait) || !LoaderHoldRequired()) {
        AskConsent(false);
    } else {
        state.autoAskCoroutine = CoroutineManager::InvokeAfterSecondsRealtime(
            [] {
                // Cleared before asking, because the request calls StopAutoAsk, which would
                // otherwise stop the very routine that runs this callback.
                ThePrivacyManagerState().autoAskScheduled = false;
                AskConsent(false);
            },
            static_cast<float>(state.timeToWait) - elapsed);
        state.autoAskScheduled = true;
    }
    // Stopping here cancels the subscription that is calling; the engine's event list allows it.
    state.sceneUnloads.Cancel();
}

void PrivacyManager::OpenPrivacyPolicyURL() {
    const Core::CorvaneData* data = Core::CorvaneData::Instance();
    Platform::Services::SystemBrowser::Open(data != nullptr ? data->PrivacyPolicy : std::string());
}

std::string PrivacyManager::GetIDFA() { return Platform::Engine::Prefs().GetString(LAST_IDFA_KEY); }

void PrivacyManager::SetIDFA(std::string_view value) { Platform::Engine::Prefs().SetString(LAST_IDFA_KEY, value); }

bool PrivacyManager::IsLoaderSceneActive() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Scenes().ActiveSceneName() == ThePrivacyManagerState().loaderScene;
}

bool PrivacyManager::ConsentFlowRunning() { return ThePrivacyManagerState().consentFlowRunning; }

bool PrivacyManager::IsFirstRequest() { return ThePrivacyManagerState().isFirstRequest; }

int PrivacyManager::RequiredProgress() { return ThePrivacyManagerState().requiredProgress; }

void PrivacyManager::SetLoaderHoldForTests(std::function<bool()> answer) {
    ThePrivacyManagerState().loaderHoldForTests = std::move(answer);
}

void PrivacyManager::ResetForTests() {
    PrivacyManagerState& state = ThePrivacyManagerState();
    // Cancelled before the state is overwritten, so that the subscription ends explicitly and not
    // through the assignment.
    state.sceneUnloads.Cancel();
    state = PrivacyManagerState{};
}

}  // namespace Lanmere::Corvane::Privacy
