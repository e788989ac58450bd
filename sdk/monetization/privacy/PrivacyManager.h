#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Lanmere::Corvane::Privacy {

// The consent flow. Init (an early start-up step) starts the location look-up and the consent
// services (tracking authorization, the California popup, the TCF form) and follows scene unloads
// and, while the player has not reached the remote threshold ("CRV_privacy_required_progress",
// default 5), progress. The SDK holds the loading screen while LoaderHoldRequired says so. The game's
// loader then makes the first request (AskConsentAsync(false)), which waits for the hold at most until
// 5 s after Init, shows what applies (the TCF form, else the California popup; the privacy notice in
// builds without ads) and ends by starting the SDK's post-consent phase. A request while one runs
// ends at once; a later start-up request is refused with an error; a revisit (from the settings)
// opens the form or popup shown before, or the privacy policy. Should the loader scene unload with
// no request made, the flow asks by itself; when progress first reaches the threshold with nothing
// ever shown, the first-request flow runs again. Keeps the last advertising id under "CRV.LastIDFA".
// Main thread.
class PrivacyManager {
public:
    PrivacyManager() = delete;

    static constexpr std::string_view LAST_IDFA_KEY = "CRV.LastIDFA";
    static constexpr int LOCATION_TIMEOUT_SECONDS = 4;

    static void Init();
    static void AskConsent(bool isRevisiting);
    // The same, returning the routine's handle so that the caller can wait for it to end.
    static Platform::Engine::RoutineHandle AskConsentAsync(bool isRevisiting);
    static Platform::Engine::Routine AskConsentIEnumerator(bool isRevisiting);
    // Whether the consent layer still needs the loading screen held.
    static bool LoaderHoldRequired();
    static void OnUserProgress(int progress);
    static void OnSceneUnloaded(const std::string& scene);
    static void OpenPrivacyPolicyURL();
    static std::string GetIDFA();
    static void SetIDFA(std::string_view value);

    // The scene that was active when Init ran (the build's first scene, the loader) is active now.
    static bool IsLoaderSceneActive();
    // Whether a consent routine runs, and whether the next request is the first (tests, admin tools).
    static bool ConsentFlowRunning();
    static bool IsFirstRequest();
    static int RequiredProgress();

    // Test fixtures: the answer of LoaderHoldRequired in place of the services' (none: theirs).
    static void SetLoaderHoldForTests(std::function<bool()> answer);
    // Test fixtures: the state before Init, no listeners.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
