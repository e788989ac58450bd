/*
 * Walks fixed lists of services and hands each one's start function to Try, which notes its name
 * and runs it guarded. Later lists build on earlier ones: the late phase asks SuperUser, which the
 * early phase initialized, and AppsFlyer and Ads are split between an EarlyInit in one of the
 * hooked phases and an Init in the post-consent phase. The load timer is a coroutine that shares
 * one process-wide state with LoaderHoldRequired: the timer clears hasTimeToLoad when time is up,
 * and the poll stops the timer once nothing holds the loader.
 */
#include "sdk/core/startup/Initializer.h"

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/DebugConsole.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RuntimePlatform.h"
#include "platform/engine/StartupPhase.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/trackers/CountryTierTracker.h"
#include "sdk/analytics/EventRate.h"
#include "sdk/trackers/FPSTracker.h"
#include "sdk/analytics/FacebookSDK.h"
#include "sdk/trackers/FastConversionTracker.h"
#include "sdk/trackers/NativeDataManager.h"
#include "sdk/trackers/ProgressiveReportLogger.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/trackers/RevenueTracker.h"
#include "sdk/trackers/SessionSummarizer.h"
#include "sdk/trackers/UserClassification.h"
#include "sdk/core/base/EntryPoints.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/connectivity/ConnectionTracker.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/deeplink/DeeplinkManager.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/listeners/GuardedStep.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/orientation/OrientationManager.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/session/SessionTracker.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/user/UserData.h"
#include "sdk/device/ArcadePromotionManager.h"
#include "sdk/device/AssetBundleManager.h"
#include "sdk/device/DateTimeAPI.h"
#include "sdk/device/HelpCenter.h"
#include "sdk/device/NativeConsentBeggar.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/NotificationManager.h"
#include "sdk/device/PlayPassManager.h"
#include "sdk/device/QuickActionManager.h"
#include "sdk/device/Updater.h"
#include "sdk/device/UserDataSynchronizer.h"
#include "sdk/device/UserIdentification.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/PenaltyManager.h"
#include "sdk/monetization/privacy/PrivacyManager.h"

namespace Lanmere::Corvane::Core::Internal {
namespace {

using Platform::Engine::Application;

// What the start-up remembers between calls. ResetForTests assigns a fresh instance, so a field
// added here with a default value is reset along with the rest.
struct InitializerState {
    bool postPrivacySystemsInitialized = false;
    float passedLoadTime = 0;
    // Cleared only by TimeOut, so until StartLoadTimer is called the hold has no time limit.
    bool hasTimeToLoad = true;
    double startLoadTime = 0;
    bool loadTimerStarted = false;  // a load-timer routine was ever started
    CoroutineManager::Handle loadTimerCoroutine;
    std::vector<std::string> stepsRun;
};

// The state is built at the first call and keeps its address, so the reference LoadTimer holds
// across frames stays valid even after ResetForTests assigns new contents.
InitializerState& TheInitializerState() {
    static InitializerState state;
    return state;
}

void InitializeDebugConsole() { Platform::Engine::DebugConsole::Initialize(); }

double RealTime() { return Application::Current().RealtimeSinceStartup(); }

// Once the flag is cleared, LoaderHoldRequired answers false without asking any service, and the
// loop in LoadTimer can't go on.
void TimeOut() {
    Log::Info(Tag::PRIVACY, "Load Timer timed out");
    Tools::Cloud::UserDataSynchronizer::LockUserData();
    TheInitializerState().hasTimeToLoad = false;
}

Platform::Engine::Routine LoadTimer() {
    InitializerState& state = TheInitializerState();
    Log::Info(Tag::PRIVACY, "Load Timer started");
    state.passedLoadTime = 0;
    state.startLoadTime = RealTime();
    while (state.hasTimeToLoad) {
        // While paused, the routine still yields every frame but leaves passedLoadTime at its last
        // value. A pause from second 3 to second 13 therefore times out at the first check after
        // the resume, which reads about 13.
        if (!AppPauseTracker::IsPaused()) {
            // The subtraction is done in double and only the small difference is narrowed. After
            // 100000 seconds of uptime a float moves in steps of 1/128 second, which would blur
            // the result.
            state.passedLoadTime = static_cast<float>(RealTime() - state.startLoadTime);
            // The limit itself still passes: a check at exactly 5.0 seconds waits another frame,
            // one at 5.02 times out.
            if (state.passedLoadTime > Initializer::MAX_INITIAL_WAIT_TIME) {
                TimeOut();
                co_return;
            }
        }
        co_await Platform::Engine::NextFrame{};
    }
}

}  // namespace

// True from the moment the post-consent phase begins, so code called from one of its steps already
// sees true.
bool Initializer::PostPrivacySystemsInitialized() { return TheInitializerState().postPrivacySystemsInitialized; }

// Sets the same flag that guards the post-consent phase: passing true beforehand makes
// PostPrivacyInitializeSystems skip all its steps, passing false lets it run them again.
void Initializer::SetPostPrivacySystemsInitialized(bool initialized) {
    TheInitializerState().postPrivacySystemsInitialized = initialized;
}

void Initializer::Try(const Step& step) {
    // Noted before the step runs, so a step that throws is listed too. The names are copied into
    // an owned string; an empty declaring type leaves a leading dot, as in ".Init".
    TheInitializerState().stepsRun.push_back(std::string(step.DeclaringType) + "." + std::string(step.Method));
    GuardedStep::Run(step.DeclaringType, step.Method, step.Action);
}

void Initializer::SplashInitializeSystems() {
    // Set before the first Try, so that even the remote config step runs with the build's real
    // debug flag.
    IsDebug = Application::Current().Settings().IsDevelopmentBuild;
    Try(CORVANE_STEP(GameData::RemoteConfigManager, EarlyInit));
}

void Initializer::EarlyInitializeSystems() {
    Try(CORVANE_STEP(Tools::Misc::Internal::MainThreadDispatcher, Init));
    Try(CORVANE_STEP(ConnectionListener, Init));
    Try(CORVANE_STEP(ConnectionTracker, Init));
    Try(CORVANE_STEP(Admin::SuperUser, Init));
    Try(CORVANE_STEP(AppPauseTracker, Init));
    Try(CORVANE_STEP(PersistentData, Init));
    // Comes after AppPauseTracker, because this Init begins to follow pauses.
    Try(CORVANE_STEP(SessionTracker, Init));
    Try(CORVANE_STEP(Tools::PlayPassManager, Init));
    Try(CORVANE_STEP(UserData, Init));
    Try(CORVANE_STEP(Tools::DateTimeAPI, Init));
    Try(CORVANE_STEP(GameData::Analytics, Init));
    Try(CORVANE_STEP(GameData::Internal::EventRate, Init));
    Try(CORVANE_STEP(GameData::CountryTierTracker, Init));
    Try(CORVANE_STEP(::UserIdentification, Init));
    Try(CORVANE_STEP(Tools::Cloud::UserDataSynchronizer, Init));
    Try(CORVANE_STEP(Privacy::PrivacyManager, Init));
    Try(CORVANE_STEP(OrientationManager, Init));
    Try(CORVANE_STEP(Monetization::Ads, EarlyInit));
    Try(CORVANE_STEP(Tools::Updater, Init));
    Try(CORVANE_STEP(GameData::RevenueTracker, Init));
    Try(CORVANE_STEP(GameData::FPSTracker, Init));
    Try(CORVANE_STEP(Tools::AssetBundleManager, Init));
    Try(CORVANE_STEP(Tools::QuickActionManager, Init));
}

void Initializer::LateInitializeSystems() {
    if (Admin::SuperUser::IsActive()) {
        // Built by hand instead of with CORVANE_STEP, since the action is the local wrapper
        // function. The type and method given here make StepsRun and a failure report name the
        // console and not the wrapper.
        Try(Step{Platform::TypeOf<Platform::Engine::DebugConsole>().FullName(), "Initialize", &InitializeDebugConsole});
    }
    Try(CORVANE_STEP(Tools::ArcadePromotionManager, Init));
    Try(CORVANE_STEP(Tools::NativeData, InitMuteCheck));
    Try(CORVANE_STEP(GameData::AppsFlyer, EarlyInit));
    Try(CORVANE_STEP(Tools::NotificationManager, Init));
    Try(CORVANE_STEP(Tools::PenaltyManager, Init));
    Try(CORVANE_STEP(GameData::FastConversionTracker, Init));
    Try(CORVANE_STEP(Tools::DeeplinkManager, Init));
    Try(CORVANE_STEP(GameData::SessionSummarizer, Init));
    Try(CORVANE_STEP(GameData::UserClassification, Init));
    Try(CORVANE_STEP(GameData::NativeDataManager, Init));
    Try(CORVANE_STEP(Tools::Support::HelpCenter, Init));
    Try(CORVANE_STEP(GameData::ProgressiveReportLogger, Init));

    const auto platform = Application::Current().Settings().PlatformKind;
    // Every kind other than these two, desktop included, goes straight on to the post-consent
    // services. A further platform with a consent flow has to be added here, or its ads and
    // attribution start without waiting for that flow.
    if (platform != Platform::Engine::RuntimePlatform::Android &&
        platform != Platform::Engine::RuntimePlatform::IPhonePlayer) {
        PostPrivacyInitializeSystems();
    }
}

// A step that fails here is not tried again, because the flag stays set whatever the steps do.
void Initializer::PostPrivacyInitializeSystems() {
    InitializerState& state = TheInitializerState();
    if (state.postPrivacySystemsInitialized) return;
    state.postPrivacySystemsInitialized = true;  // before any step, so that a nested call does nothing
    Try(CORVANE_STEP(GameData::AppsFlyer, Init));
    Try(CORVANE_STEP(GameData::FacebookSDK, Init));
    Try(CORVANE_STEP(Monetization::Ads, Init));
    Try(CORVANE_STEP(Tools::NativeConsentBeggar, Init));
}

// Doesn't check whether the post-consent phase ran, so Ads::Shutdown is also called in a run that
// ended before Ads::Init. The step is appended to StepsRun like a start-up step.
void Initializer::ShutdownSystems() {
    // Ads started last (post-consent) and reaches the ad penalty, user data, sessions and play pass.
    Try(CORVANE_STEP(Monetization::Ads, Shutdown));
}

bool Initializer::LoaderHoldRequired() {
    // The time check comes first, so after a timeout the services' pending requests no longer
    // matter. With the timer at 3 seconds and only the play pass still requesting, this is true;
    // when that request ends, the next poll gives false and stops the timer.
    const bool hold = HasTimeToLoad() &&
                      (Privacy::PrivacyManager::LoaderHoldRequired() || ::UserIdentification::IsRequesting() ||
                       Tools::Cloud::UserDataSynchronizer::IsRequesting() || Tools::PlayPassManager::IsRequesting());
    if (!hold) StopLoadTimer();
    return hold;
}

void Initializer::StartLoadTimer() {
    InitializerState& state = TheInitializerState();
    if (state.loadTimerStarted) return;
    // Never cleared by StopLoadTimer, which is what keeps a later start from granting a second
    // waiting period.
    state.loadTimerStarted = true;
    state.loadTimerCoroutine = CoroutineManager::Invoke(LoadTimer());
}

void Initializer::StopLoadTimer() {
    InitializerState& state = TheInitializerState();
    if (!state.loadTimerStarted) return;
    CoroutineManager::Stop(state.loadTimerCoroutine);
    Log::Info(Tag::PRIVACY, "Load Timer stopped");
}

float Initializer::PassedLoadTime() { return TheInitializerState().passedLoadTime; }

bool Initializer::HasTimeToLoad() { return TheInitializerState().hasTimeToLoad; }

// Only registers the phases; nothing is started until the application reaches each of them.
void Initializer::AddStartupHooks(Application& application) {
    using Platform::Engine::StartupPhase;
    application.AddStartupHook(StartupPhase::Splash, "Initializer.SplashInitializeSystems", &SplashInitializeSystems);
    application.AddStartupHook(StartupPhase::Early, "Initializer.EarlyInitializeSystems", &EarlyInitializeSystems);
    application.AddStartupHook(StartupPhase::Late, "Initializer.LateInitializeSystems", &LateInitializeSystems);
}

// Refers to the live list: a later Try appends to it and may invalidate iterators, and
// ResetForTests empties it.
const std::vector<std::string>& Initializer::StepsRun() { return TheInitializerState().stepsRun; }

void Initializer::ResetForTests() {
    // Reset on its own because the flag lives in BuildFlags, outside the state struct.
    IsDebug = false;
    TheInitializerState() = InitializerState{};
}

}  // namespace Lanmere::Corvane::Core::Internal
