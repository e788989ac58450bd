#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/monetization/privacy/BaseCMP.h"

namespace Lanmere::Corvane::Privacy {

// The consent form of the Transparency and Consent Framework for players in TCF countries: picks
// and loads the form service, waits for it within the SDK's load time, shows it, counts how often it
// was closed ("CRV.TCF.ShowCount") and sends "tcf_status". The status may be written by a form
// service off the main thread: it is an atomic integer read by the routines each frame, and the
// show count is written through the SDK's main-thread queue. Everything else: main thread.
class TCFManager {
public:
    TCFManager() = delete;

    static constexpr float MAX_FORCED_WAIT_TIME = 3.0f;
    static constexpr std::string_view SHOW_COUNT_KEY = "CRV.TCF.ShowCount";
    static constexpr std::string_view GOOGLE_CMP_TYPE = "Lanmere.Corvane.Privacy.GoogleCMP";
    static constexpr int LOCATION_TIMEOUT_SECONDS = 4;

    static TCFStatus Status();
    static void SetStatus(TCFStatus status);

    static void Init();
    static void LoadCMP();
    static bool IsLoaded();
    static BaseCMP* CMP();
    static bool IsUserInTCFCountry();
    static const std::set<std::string, std::less<>>& TCFCountries();

    // Loads the form service when there is none, then starts the automatic (or, forced, the
    // privacy-options) routine.
    static Platform::Engine::RoutineHandle AskConsentAsync(bool forced);
    static Platform::Engine::Routine AskConsentIEnumerator();
    static Platform::Engine::Routine AskForcedConsentIEnumerator();
    static void Show(float loadTime);
    static void ForcedShow(float loadTime);

    static void OnLoadCompleted(TCFStatus status);
    static void OnClosed();
    static void OnFailedToShow();

    static int GetShowCount();
    static void AddShowCount();
    static bool HasBeenShownBefore();
    static bool LoaderHoldRequired();

    static void AddConsentChangeListener(const Listener<void()>& callback);
    static void RemoveConsentChangeListener(const Listener<void()>& callback);
    static void InvokeConsentChanged();
    static void AddCMPLoadedListener(const Listener<void()>& callback);
    static void RemoveCMPLoadedListener(const Listener<void()>& callback);

    static std::optional<bool> IsAdStorageConsentGiven();
    static std::optional<bool> IsAdsPersonalizationConsentGiven();
    static std::optional<bool> IsAdsUserDataConsentGiven();
    static std::optional<bool> IsAnalyticsConsentGiven();

    // Test fixtures: no service, status None, no listeners, the failure event not yet sent.
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Privacy
