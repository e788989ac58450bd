/*
 * Drives the consent form through one shared status. Init or the first ask leads to LoadCMP, which
 * picks a form service, hooks up its callbacks and starts loading. The callbacks write the status,
 * while the ask routines poll it once a frame: they wait for Loaded, set Showing, open the form
 * and end when it closes or fails to show. The automatic routine is bound to the SDK's load time,
 * the forced one to its own limit.
 */
#include "sdk/monetization/privacy/TCFManager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/services/AnalyticsClient.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/connectivity/ConnectionListener.h"
#include "sdk/core/lifecycle/AppPauseTracker.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/security/Hash.h"
#include "sdk/core/threading/MainThreadDispatcher.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/PreciseLocale.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/NativeConsentManager.h"
#include "sdk/monetization/privacy/PrivacyHooks.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Core::Log;
using Core::Internal::CoroutineManager;
using Core::Internal::Reporting;
using Core::Internal::Tag;

struct TCFManagerState {
    std::atomic<int> status{static_cast<int>(TCFStatus::None)};
    // Null until LoadCMP picks a service. A non-null pointer says that a service was chosen, not
    // that its form has loaded.
    std::unique_ptr<BaseCMP> cmp;
    ListenerList<void()> onConsentChanged;
    ListenerList<void()> onCMPLoaded;
    bool isFailEventSent = false;
};

// Built on first use, so the state exists however early another part of the program asks for the
// status.
TCFManagerState& TheTCFManagerState() {
    static TCFManagerState state;
    return state;
}

bool InEditor() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Settings().IsEditor;
}

// "status", "value" and "type": every "tcf_status" event starts so.
Reporting::Parameters StatusParameters() {
    const BaseCMP* cmp = TheTCFManagerState().cmp.get();
    return {{"status", std::string(NameOf(TCFManager::Status()))},
            {"value", std::int32_t{TCFManager::GetShowCount()}},
            {"type", cmp != nullptr ? cmp->Name() : std::string()}};
}

void SendStatus() { Reporting::LogEvent("tcf_status", StatusParameters()); }

void SendShown(float loadTime, const char* reason) {
    auto parameters = StatusParameters();
    parameters.emplace_back("dur", loadTime);
    parameters.emplace_back("reason", reason);
    Reporting::LogEvent("tcf_status", parameters);
}

// The location argument goes unused because IsUserInTCFCountry reads GeoLocation itself.
void LoadAfterLocation(Tools::LocationData) { TCFManager::LoadCMP(); }

// The country is requested before loading because LoadCMP chooses the service by country; without
// a fresh location it has only the device's region to go by.
void RequestLocationThenLoad() {
    Tools::GeoLocation::RequestCountryCodeAsync(Platform::MakeListener(&LoadAfterLocation, "LoadCMP"),
                                                TCFManager::LOCATION_TIMEOUT_SECONDS);
}

void OnAuthorizationChanged(AuthorizationStatus status) {
    if (status == AuthorizationStatus::Authorized) RequestLocationThenLoad();
}

float LoadTimerSeconds() {
    return PrivacyHooks::PassedLoadTime != nullptr ? PrivacyHooks::PassedLoadTime() : 0.0f;
}

// With no hook set, time counts as unlimited and the automatic ask never times out.
bool HasTimeToLoad() { return PrivacyHooks::HasTimeToLoad == nullptr || PrivacyHooks::HasTimeToLoad(); }

// True for any status but the two that end a showing, so a routine that has opened the form
// resumes only after OnClosed or OnFailedToShow, or a direct write of one of those statuses.
bool Waiting() {
    const TCFStatus status = TCFManager::Status();
    return status != TCFStatus::FailedToShow && status != TCFStatus::Completed;
}

}  // namespace

TCFStatus TCFManager::Status() { return static_cast<TCFStatus>(TheTCFManagerState().status.load()); }

void TCFManager::SetStatus(TCFStatus status) { TheTCFManagerState().status.store(static_cast<int>(status)); }

const std::set<std::string, std::less<>>& TCFManager::TCFCountries() {
    // Codes are upper case, and the United Kingdom is listed as both GB and UK so that either form
    // matches.
    static const std::set<std::string, std::less<>> countries{
        "AT", "BE", "BG", "HR", "CY", "CH", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI", "UK"};
    return countries;
}

void TCFManager::Init() {
    switch (NativeConsentManager::GetAuthorizationStatus()) {
        case AuthorizationStatus::NotDetermined:
            NativeConsentManager::AddAuthorizationStatusChangedListener(
                Platform::MakeListener(&OnAuthorizationChanged, "OnAuthorizationChanged"));
            break;
        case AuthorizationStatus::Authorized: RequestLocationThenLoad(); break;
        // Any other answer starts nothing here; the service is then loaded by the first
        // AskConsentAsync.
        default: break;
    }
}

void TCFManager::LoadCMP() {
    TCFManagerState& state = TheTCFManagerState();
    if (!Core::ConnectionListener::Reachable()) {
        Log::Info(Tag::PRIVACY, "No internet connection, CMP will not be loaded");
        // With no service made yet, cmp stays null here, so a later call can try again once there
        // is a connection.
        SetStatus(TCFStatus::FailedToLoad);
        return;
    }
    if (state.cmp != nullptr) {
        Log::Info(Tag::PRIVACY, "CMP already loaded");
        return;
    }
    // Clears a FailedToLoad left by an offline attempt; otherwise the automatic ask would skip its
    // wait and give up at once.
    SetStatus(TCFStatus::None);
    // The default differs from "google", so without a remote value the placeholder is used.
    const std::string manager = GameData::RemoteConfigManager::GetStringValue("CRV_consent_manager", "didomi");
    if (!InEditor() && IsUserInTCFCountry() && Core::ResourceData::CurrentStore() != Core::Store::Arcade &&
        manager == "google") {
        // Looked up by name at run time, so this code needs no link to the Google service; a build
        // that doesn't register the type gets the placeholder.
        const Platform::TypeInfo* type = Platform::TypeRegistry::Global().Find(GOOGLE_CMP_TYPE);
        if (type == nullptr) {
            Log::Info(Tag::PRIVACY, "Using placeholder CMP");
            state.cmp = std::make_unique<CMPPlaceholder>();
        } else {
            state.cmp = Platform::TypeRegistry::Global().Create<BaseCMP>(*type);
            // A failed creation falls back as well, which keeps cmp non-null for the callback
            // assignments below.
            if (state.cmp == nullptr) state.cmp = std::make_unique<CMPPlaceholder>();
        }
        Log::Info(Tag::PRIVACY, "Using Google as CMP");
    } else {
        Log::Info(Tag::PRIVACY, "Using placeholder CMP");
        state.cmp = std::make_unique<CMPPlaceholder>();
    }
    // The callbacks must be in place before Load, since a service may report its result during
    // that call.
    state.cmp->onLoadCompleted = &OnLoadCompleted;
    state.cmp->onClosed = &OnClosed;
    state.cmp->onFailedToShow = &OnFailedToShow;
    state.cmp->Load();
}

bool TCFManager::IsLoaded() { return TheTCFManagerState().cmp != nullptr; }

BaseCMP* TCFManager::CMP() { return TheTCFManagerState().cmp.get(); }

bool TCFManager::IsUserInTCFCountry() {
    std::string country = Tools::GeoLocation::IsFresh() ? Tools::GeoLocation::GetLocationData().CountryCode
                                                        : Tools::PreciseLocale::GetRegion();
    // The set is matched by exact case, so "fr" has to become "FR" first. Taking unsigned char
    // keeps toupper defined for bytes above 127.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return TCFCountries().contains(country);
}

Platform::Engine::RoutineHandle TCFManager::AskConsentAsync(bool forced) {
    // Loading starts before the routine does, so a result reported at once is already in the
    // status and the routine skips its wait.
    if (!IsLoaded()) LoadCMP();
    return CoroutineManager::Invoke(forced ? AskForcedConsentIEnumerator() : AskConsentIEnumerator());
}

Platform::Engine::Routine TCFManager::AskConsentIEnumerator() {
    // None would fall past the loop and count as not loaded; Loading makes the routine wait for
    // the service's report.
    if (Status() == TCFStatus::None) SetStatus(TCFStatus::Loading);
    while (Status() == TCFStatus::Loading) {
        // The time limit is not applied while the app is paused, so a pause alone can't end the
        // wait.
        if (!Core::AppPauseTracker::IsPaused() && !HasTimeToLoad()) {
            Log::Info(Tag::PRIVACY, "TCF timed out");
            SetStatus(TCFStatus::TimedOut);
            if (IsLoaded()) SendStatus();
            co_return;
        }
        co_await Platform::Engine::NextFrame{};
    }
    if (Status() == TCFStatus::Loaded) {
        // Showing is set before the form opens: a service that closes or fails during Show has
        // then written the final status, and setting Showing afterwards would erase it and leave
        // the loop below waiting forever.
        SetStatus(TCFStatus::Showing);
        Show(LoadTimerSeconds());
        while (Waiting()) co_await Platform::Engine::NextFrame{};
        co_return;
    }
    Log::Info(Tag::PRIVACY, "TCF not loaded: " + std::string(NameOf(Status())));
}

Platform::Engine::Routine TCFManager::AskForcedConsentIEnumerator() {
    // A forced ask gives a form that timed out a second wait, this time behind the loading
    // blocker. If the form arrived late in the meantime, the status is already Loaded and there is
    // no wait.
    if (Status() == TCFStatus::TimedOut) {
        Core::Internal::UIElements::LoadingBlocker().SetActive(true);
        SetStatus(TCFStatus::Loading);
    }
    float loadTime = 0;
    while (Status() == TCFStatus::Loading) {
        // The limit must be exceeded, not just reached: with frames of 0.5 s, a sum of 3.0 still
        // waits and 3.5 stops. The status stays Loading, so a later report is still taken in by
        // OnLoadCompleted.
        if (loadTime > MAX_FORCED_WAIT_TIME) {
            Core::Internal::UIElements::LoadingBlocker().SetActive(false);
            co_return;
        }
        auto* app = Platform::Engine::Application::TryCurrent();
        // Unscaled time keeps the limit running when the game's time scale is zero.
        loadTime += app != nullptr ? static_cast<float>(app->UnscaledDeltaTime()) : 0.0f;
        co_await Platform::Engine::NextFrame{};
    }
    Core::Internal::UIElements::LoadingBlocker().SetActive(false);
    // Completed is accepted here, unlike in the automatic ask, so that a player can reopen a form
    // already answered. Showing must then replace it, or Waiting would be false at once.
    if (Status() == TCFStatus::Loaded || Status() == TCFStatus::Completed) {
        SetStatus(TCFStatus::Showing);
        ForcedShow(loadTime);
        while (Waiting()) co_await Platform::Engine::NextFrame{};
        co_return;
    }
    Log::Info(Tag::PRIVACY, "TCF not loaded: " + std::string(NameOf(Status())));
}

void TCFManager::Show(float loadTime) {
    Log::Info(Tag::PRIVACY, "TCF will be shown");
    if (BaseCMP* cmp = CMP()) cmp->Show();
    // Records that the framework's form took over from the SDK's own popup. This happens on
    // showing, not on closing, and only for the automatic ask.
    GdprManager::SetStatus(static_cast<int>(ConsentStatus::TCFHandled));
    SendShown(loadTime, "auto");
}

void TCFManager::ForcedShow(float loadTime) {
    Log::Info(Tag::PRIVACY, "TCF will be shown");
    if (BaseCMP* cmp = CMP()) cmp->ForceShow();
    SendShown(loadTime, "forced");
}

void TCFManager::OnLoadCompleted(TCFStatus status) {
    TCFManagerState& state = TheTCFManagerState();
    // Read before the new status overwrites it; it is the only sign that this result came after a
    // timeout.
    const TCFStatus previous = Status();
    SetStatus(status);
    // Sent for the first reported load failure only, until the state is reset; an offline LoadCMP
    // sets the status directly and sends nothing.
    if (status == TCFStatus::FailedToLoad && !state.isFailEventSent) {
        SendStatus();
        state.isFailEventSent = true;
    }
    if (previous == TCFStatus::TimedOut) {
        if (status == TCFStatus::FailedToLoad) {
            Log::Warning(Tag::PRIVACY, "TCF failed to load after timeout");
        } else {
            Log::Warning(Tag::PRIVACY, "TCF loaded after timeout, status: " + std::string(NameOf(status)));
        }
    }
    Log::Info(Tag::PRIVACY, "TCF status: " + std::string(NameOf(status)));
    if (status == TCFStatus::Loaded) Tools::Internal::SafeInvoke(state.onCMPLoaded);
}

void TCFManager::OnFailedToShow() {
    Log::Warning(Tag::PRIVACY, "TCF failed to show");
    // Set before SendStatus, which reads the current status for its event; this also ends the
    // routine's wait.
    SetStatus(TCFStatus::FailedToShow);
    SendStatus();
}

void TCFManager::OnClosed() {
    Log::Info(Tag::PRIVACY, "TCF completed");
    SetStatus(TCFStatus::Completed);
    SendStatus();
    // Queued because this callback may run off the main thread. The event above was sent first, so
    // its "value" leaves out this closing: 0 for the first one.
    Tools::Misc::Internal::MainThreadDispatcher::Enqueue(&AddShowCount);
    Reporting::LogEvent("device_id_hash",
                        {{"id", Tools::Hash::GetSHA256Hash(Platform::Services::AnalyticsClient::DeviceUniqueIdentifier())}});
}

int TCFManager::GetShowCount() { return Platform::Engine::Prefs().GetInt(SHOW_COUNT_KEY, 0); }

void TCFManager::AddShowCount() { Platform::Engine::Prefs().SetInt(SHOW_COUNT_KEY, GetShowCount() + 1); }

bool TCFManager::HasBeenShownBefore() { return GetShowCount() > 0; }

// Holds the loader only while the outcome is open and no closing was ever counted: None with count
// 0 holds, while None with count 1 or TimedOut with count 0 does not.
bool TCFManager::LoaderHoldRequired() {
    const TCFStatus status = Status();
    return (status == TCFStatus::None || status == TCFStatus::Loading) && !HasBeenShownBefore();
}

void TCFManager::AddConsentChangeListener(const Listener<void()>& callback) { TheTCFManagerState().onConsentChanged += callback; }

void TCFManager::RemoveConsentChangeListener(const Listener<void()>& callback) {
    TheTCFManagerState().onConsentChanged -= callback;
}

void TCFManager::InvokeConsentChanged() { Tools::Internal::SafeInvoke(TheTCFManagerState().onConsentChanged); }

void TCFManager::AddCMPLoadedListener(const Listener<void()>& callback) {
    BaseCMP* cmp = CMP();
    // A listener that comes after the load is called at once and not stored, so it neither misses
    // the event nor gets a later one.
    if (cmp != nullptr && cmp->isLoaded()) {
        Tools::Internal::SafeInvoke(callback);
        return;
    }
    TheTCFManagerState().onCMPLoaded += callback;
}

void TCFManager::RemoveCMPLoadedListener(const Listener<void()>& callback) { TheTCFManagerState().onCMPLoaded -= callback; }

// Here and in the three queries below, nullopt means that no service has been chosen yet, which
// callers must keep apart from a false given by the service.
std::optional<bool> TCFManager::IsAdStorageConsentGiven() {
    return CMP() != nullptr ? std::optional<bool>(CMP()->IsAdStorageConsentGiven()) : std::nullopt;
}

std::optional<bool> TCFManager::IsAdsPersonalizationConsentGiven() {
    return CMP() != nullptr ? std::optional<bool>(CMP()->IsAdsPersonalizationConsentGiven()) : std::nullopt;
}

std::optional<bool> TCFManager::IsAdsUserDataConsentGiven() {
    return CMP() != nullptr ? std::optional<bool>(CMP()->IsAdsUserDataConsentGiven()) : std::nullopt;
}

std::optional<bool> TCFManager::IsAnalyticsConsentGiven() {
    return CMP() != nullptr ? std::optional<bool>(CMP()->IsAnalyticsConsentGiven()) : std::nullopt;
}

void TCFManager::ResetForTests() {
    TCFManagerState& state = TheTCFManagerState();
    state.status.store(static_cast<int>(TCFStatus::None));
    state.cmp.reset();
    state.onConsentChanged = {};
    state.onCMPLoaded = {};
    state.isFailEventSent = false;
}

}  // namespace Lanmere::Corvane::Privacy
