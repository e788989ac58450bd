/*
 * Fetches the remote configuration at start-up and again when the app is paused, and records how
 * each fetch ended. Init applies the client settings, whose completion starts FetchTask; the end
 * of that fetch leads to OnFetchCompleted, which reads the outcome from the service's Info and
 * sets the fetch status. Both completions hop to the main thread first. A WaitForFetch routine and
 * a timer are started beside the fetch, so the callbacks are also triggered by time.
 */
#include "sdk/analytics/FirebaseRemoteConfigManager.h"

#include <cstdlib>
#include <exception>
#include <functional>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/services/RemoteConfigService.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/threading/MainThreadDispatcher.h"

namespace Lanmere::Corvane::Data {
namespace {

using Core::Log;
using Core::Internal::CoroutineManager;
using Core::Internal::Tag;
using Platform::Services::FetchFailureReason;
using Platform::Services::LastFetchStatus;
using Platform::Services::RemoteConfigService;

RemoteConfigService& Service() { return RemoteConfigService::DefaultInstance(); }

// The client's completions arrive on its own threads; the manager's work waits for the main thread.
void ContinueOnMainThread(std::function<void()> action) {
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue(std::move(action));
}

std::string ApplicationVersion() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Settings().Version : std::string();
}

std::string_view ReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    // Reached only by a value outside the enumerators, which the switch lets through.
    return "Error";
}

}  // namespace

void FirebaseRemoteConfigManager::Init() {
    Platform::Services::RemoteConfigSettings settings;
    settings.FetchTimeoutInMilliseconds = 60000;
    // With 0 the client does not hold back a fetch because the last one was recent; PeriodicFetch
    // does the spacing instead.
    settings.MinimumFetchIntervalInMilliseconds = 0;
    // The fetch waits for this completion so that it runs with the settings above. The bool is
    // ignored, so a failed update still leads to a fetch.
    Service().SetConfigSettingsAsync(settings, [this](bool) { ContinueOnMainThread([this] { FetchTask(); }); });
    CoroutineManager::Invoke(WaitForFetch());
    CoroutineManager::InvokeAfterSecondsRealtime([this] { InvokeCallbacks(); }, TIMEOUT_DURATION_SEC);
    Core::BaseMonoManager::AddPauseListener(CORVANE_LISTENER(this, &FirebaseRemoteConfigManager::PeriodicFetch));
}

std::string FirebaseRemoteConfigManager::GetValueInternal(std::string_view key) { return Service().GetValue(key); }

std::string FirebaseRemoteConfigManager::SerializeLastFetchedValues() { return SerializeValues(Service().AllValues()); }

void FirebaseRemoteConfigManager::FetchTask() {
    // The bool is not used because OnFetchCompleted takes the status and the failure reason from
    // Info.
    Service().FetchAndActivateAsync([this](bool) { ContinueOnMainThread([this] { OnFetchCompleted(); }); });
}

void FirebaseRemoteConfigManager::OnFetchCompleted() {
    const Platform::Services::RemoteConfigInfo info = Service().Info();
    switch (info.LastFetchStatus) {
        case LastFetchStatus::Success: {
            Log::InfoSilent(Tag::DATA, "Remote config fetch completed");
            const std::string version = ApplicationVersion();
            if (auto* app = Platform::Engine::Application::TryCurrent()) {
                app->Preferences().SetString(LAST_SUCCESSFUL_FETCH_VERSION, version);
            }
            GameData::Analytics::SetCustomKey("last_rc_fetch", "success");
            GameData::Analytics::SetCustomKey("last_rc_fetch_version", version);
            // A successful fetch counts only if some value is not empty: with keys "a" and "b"
            // both empty the status is false and "rc_fetch_empty" is "true".
            SetFetchStatus(!IsConfigsEmpty());
            GameData::Analytics::SetCustomKey("rc_fetch_empty", FetchStatus() == true ? "false" : "true");
            break;
        }
        case LastFetchStatus::Failure:
            SetFetchStatus(false);
            Log::Info(Tag::DATA, "Remote config fetch failed");
            GameData::Analytics::SetCustomKey("last_rc_fetch", ReasonName(info.LastFetchFailureReason));
            GameData::Analytics::SetCustomKey("last_rc_fetch_version", GameData::RemoteConfigManager::LastSuccessfulFetchVersion());
            break;
        case LastFetchStatus::Pending:
            SetFetchStatus(false);
            Log::Info(Tag::DATA, "Remote config fetch is pending");
            break;
        default:
            SetFetchStatus(false);
            break;
    }
}

// Having no keys at all also counts as empty.
bool FirebaseRemoteConfigManager::IsConfigsEmpty() const {
    for (const std::string& key : Service().Keys()) {
        if (!Service().GetValue(key).empty()) return false;
    }
    return true;
}

void FirebaseRemoteConfigManager::PeriodicFetch(bool pauseStatus) {
    if (!pauseStatus) return;
    const std::int32_t interval = GameData::RemoteConfigManager::GetIntValue(FETCH_PERIOD_KEY, 0);
    try {
        // Negative for a fetch in the past, hence std::abs: a fetch three hours ago gives -3,
        // which is beyond an interval of 2 and within one of 4.
        const Platform::TimeSpan sinceFetch = Service().Info().FetchTime - Platform::DateTime::Now();
        if (std::abs(sinceFetch.Hours()) <= interval) return;
    } catch (const std::exception& failure) {
        // An exception while reading the time is logged without returning, so the fetch below
        // still runs.
        Log::Error(Tag::DATA, std::string("Handled:") + failure.what());
    }
    Fetch();
    CoroutineManager::Invoke(WaitForFetch());
    CoroutineManager::InvokeAfterSecondsRealtime([this] { InvokePeriodicFetchCallbacks(); }, TIMEOUT_DURATION_SEC);
}

}  // namespace Lanmere::Corvane::Data
