/*
 * Derives each status from the preference store on every call and keeps in memory the listener
 * lists, the pending expiry checks, the level cap and the values settled by Init. Grants and
 * revocations share one pattern: read the status, write the key, read it again and announce a
 * difference, so a change masked by another grant or a forced ads setting is not announced as a
 * status change. A temporary grant also schedules a real-time check that revokes it once it has
 * ended. Init settles the group and first version and attaches the hooks that recheck an end when
 * a status turns true.
 */
#include "sdk/core/user/UserData.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Random.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Listener.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/base/Reporting.h"
#include "sdk/core/config/Store.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/user/UserDataSettings.h"
#include "sdk/device/DeviceClassifier.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/device/NativeData.h"
#include "sdk/device/PreciseLocale.h"

namespace Lanmere::Corvane::Core {
namespace {

using Admin::SuperUser;
using Internal::Reporting;
using GameData::EventParam;
using Internal::CoroutineManager;
using Platform::DateTime;
using Tools::Internal::ListenerControlExtensions;

// The largest 32-bit value, so until SetLastLevel is called no progress value can lie above the
// cap.
constexpr std::int32_t kNoCap = 2147483647;

struct UserDataState {
    std::int32_t groupValue = 0;
    std::string firstVersion;
    std::int32_t lastLevel = kNoCap;
    // Empty when no check is pending. Scheduled routines hold a reference to this field, so the
    // state object must stay at one address; the static in TheUserDataState gives it that.
    std::optional<CoroutineManager::Handle> noAdsCheck;
    std::optional<CoroutineManager::Handle> proCheck;
    Platform::ListenerList<void(std::int32_t)> onUserMadeProgress;
    Platform::ListenerList<void(bool)> proStatusChanged;
    Platform::ListenerList<void(bool)> noAdStatusChanged;
    Platform::ListenerList<void(bool)> noAdPermanentStatusChanged;
    Platform::ListenerList<void()> lastLevelReached;
};

UserDataState& TheUserDataState() {
    static UserDataState state;
    return state;
}

using Platform::Engine::Prefs;

// Missing settings read as 0, which IsMarked and StoreMarker both treat as "no marker".
std::int32_t NoAdsMarker() {
    const UserDataSettings* settings = UserDataSettings::Instance();
    return settings != nullptr ? settings->NoAdsMarker : 0;
}

std::int32_t ProMarker() {
    const UserDataSettings* settings = UserDataSettings::Instance();
    return settings != nullptr ? settings->ProMarker : 0;
}

// The marker must be positive because an absent or revoked key reads 0; without that test, missing
// settings would make 0 equal 0 and grant the status to everyone.
bool IsMarked(std::string_view key, std::int32_t marker) { return marker > 0 && Prefs().GetInt(key, 0) == marker; }

// Stores a permanent marker; false (with an error line that names no value) when the settings give
// none, in which case nothing changes.
bool StoreMarker(std::string_view key, std::int32_t marker) {
    if (marker <= 0) {
        Log::Error(Internal::Tag::ADS, "The user data settings give no marker; the status cannot be stored.");
        return false;
    }
    Prefs().SetInt(key, marker);
    return true;
}

// The stored end of a temporary status; none when there is none. A text that is no date (a
// spoilt value) grants nothing by itself: it is said at a level release builds keep and replaced by
// the date of the preference store's last good copy, else removed.
std::optional<DateTime> StoredEnd(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return std::nullopt;
    if (std::optional<DateTime> end = DateTime::ParseExact(text, UserData::DATE_FORMAT)) return end;
    const std::string problem = std::string(key) + " holds '" + text + "', which is no date";
    // Reached only for a text that is not empty and does not parse. Both ways out rewrite the key,
    // with the good copy or with an empty text, so the next read does not meet the same spoilt
    // value again.
    if (const std::optional<std::string> good = Prefs().BackupString(key); good && !good->empty()) {
        if (std::optional<DateTime> end = DateTime::ParseExact(*good, UserData::DATE_FORMAT)) {
            Log::Severe(Internal::Tag::ADS, problem + "; it reads '" + *good + "' from the last good copy");
            Prefs().SetString(key, *good);
            return end;
        }
    }
    Log::Severe(Internal::Tag::ADS, problem + "; no good copy holds one, the temporary status is removed");
    Prefs().SetString(key, "");
    return std::nullopt;
}

std::string AppVersion() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Settings().Version : std::string();
}

std::string LowerInvariant(std::string text) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Calls a list unguarded: a failing listener's error reaches the caller and the rest do not run.
template <class... P, class... A>
void CallDirectly(const Platform::ListenerList<void(P...)>& list, A... args) {
    // A local copy is called rather than the member, because a listener may add or remove
    // listeners while the call runs.
    const auto snapshot = list;
    if (!snapshot.IsNull()) snapshot(args...);
}

// The guarded counterpart of CallDirectly: SafeInvoke deals with a failing listener, so the
// caller's remaining steps still run.
template <class... P, class... A>
void CallSafely(const Platform::ListenerList<void(P...)>& list, A... args) {
    const auto snapshot = list;
    ListenerControlExtensions::SafeInvoke(snapshot, args...);
}

// The new end of a temporary grant of `days` more, or none (with the error line) when it would end
// before now.
std::optional<DateTime> ExtendedEnd(std::string_view key, float days, DateTime now) {
    // A running grant is extended from its end, an expired or absent one starts from now. With now
    // on the 8th and 3 days: an end on the 10th becomes the 13th, an end on the 5th becomes the
    // 11th. Negative days shorten a grant: the 10th minus 3 gives the 7th, which is before now and
    // is refused with nothing stored.
    const DateTime current = StoredEnd(key).value_or(now);
    const DateTime end = current < now ? now.AddDays(days) : current.AddDays(days);
    if (end < now) {
        Log::Error(Internal::Tag::ADS, "End date is in the past. Revoke instead.");
        return std::nullopt;
    }
    return end;
}

// The routine forgets its own handle before it checks, so the check never stops the routine it runs in.
void ScheduleCheck(std::optional<CoroutineManager::Handle>& handle, void (*check)(), double seconds) {
    // The lambda keeps a reference to `handle`, so callers must pass a field that outlives the
    // routine, as the two in the state do.
    handle = CoroutineManager::InvokeAfterSecondsRealtime(
        [&handle, check] {
            // Must come before check(): the check calls StopCheck and may schedule a successor
            // into this same field, which a later reset would lose.
            handle.reset();
            check();
        },
        static_cast<float>(seconds));
}

// Does nothing but clear the field when no check is pending, so it can be called at any time.
void StopCheck(std::optional<CoroutineManager::Handle>& handle) {
    if (handle) CoroutineManager::Stop(*handle);
    handle.reset();
}

Platform::Listener<void(bool)> NoAdsHook() {
    return Platform::MakeListener(&UserData::OnNoAdsStatusChange, "OnNoAdsStatusChange");
}

Platform::Listener<void(bool)> ProHook() { return Platform::MakeListener(&UserData::OnProStatusChange, "OnProStatusChange"); }

}  // namespace

// Needs both markers to be positive and tests the pointer first, so null settings are never read.
// The message tells a missing file from one with unusable values.
bool UserData::CheckSettings() {
    const UserDataSettings* settings = UserDataSettings::Instance();
    if (settings != nullptr && settings->NoAdsMarker > 0 && settings->ProMarker > 0) return true;
    Log::Severe(Internal::Tag::ADS,
                "No user-data settings: " + detail::AssetFileName(UserDataSettings::RESOURCE_PATH) +
                    (settings == nullptr ? " is missing or unreadable" : " gives no positive NoAdsMarker and ProMarker") +
                    ", so no permanent no-ads or pro grant could be read");
    return false;
}

// The order matters in places: the expiry checks run before the hooks are attached, and the first
// version and group are settled last, so their getters hold defaults until the end of this call.
void UserData::Init() {
    const auto [width, height] = Tools::NativeData::ScreenSize();
    const std::string resolution = std::to_string(width) + "x" + std::to_string(height);
    // The "0x0" default makes a first run differ from the stored size, so the event is sent then
    // and again only after the size changes.
    if (resolution != Prefs().GetString(SCREEN_RESOLUTION_KEY, "0x0")) {
        Prefs().SetString(SCREEN_RESOLUTION_KEY, resolution);
        Reporting::LogEvent("screen_resolution",
                            {EventParam("x", width), EventParam("y", height),
                             EventParam("ratio", static_cast<float>(height) / static_cast<float>(width))});
    }

    CheckRemainingNoAds();
    CheckRemainingPro();
    AddNoAdsStatusListener(NoAdsHook());
    AddProStatusListener(ProHook());

    const Store source = Tools::NativeData::InstallSource();
    Reporting::SetUserProperty("active_store", LowerInvariant(std::string(StoreName(source))));
    // SetInstallerPackageName below writes this key, so the event is not repeated on later starts
    // while the key remains.
    if (source == Store::Unknown && !Prefs().HasKey(INSTALL_SOURCE_KEY)) {
        const std::string installer = Tools::NativeData::InstallerPackageName();
        Reporting::LogEvent("unknown_store", {EventParam("installer_package_name", installer)});
        SetInstallerPackageName(installer);
    }

    // Falls back to the region of the device's locale when the location is not certain; both
    // sources are lowered so that they report alike.
    const std::string country = Tools::GeoLocation::IsConfident() ? Tools::GeoLocation::GetLocationData().CountryCode
                                                                   : Tools::PreciseLocale::GetRegion();
    Reporting::SetCustomKey("country", LowerInvariant(country));

    const Tools::DeviceClass tier = Tools::DeviceClassifier::GetDeviceType();
    Reporting::SetUserProperty("device_tier", std::to_string(static_cast<int>(tier)));
    Reporting::SetCustomKey("device_tier", Tools::DeviceClassName(tier));

    SetFirstVersion();
    SetUserGroup();
}

bool UserData::HasNoAds() {
    // A forced setting is final in both directions: forced ads give false even to a player with
    // pro, and forced no-ads gives true without any grant.
    if (SuperUser::HasForcedAdsStatus()) return !SuperUser::GetForcedAds();
    return HasTempNoAds() || HasPermanentNoAds() || HasPro();
}

// True while an end is stored, even one already past; it is CheckRemainingNoAds that clears an
// expired end. HasTempPro works the same way.
bool UserData::HasTempNoAds() { return StoredEnd(TEMP_NO_ADS_KEY).has_value(); }

bool UserData::HasPermanentNoAds() { return IsMarked(NO_ADS_KEY, NoAdsMarker()); }

bool UserData::HasPro() { return HasTempPro() || IsMarked(PRO_KEY, ProMarker()); }

bool UserData::HasTempPro() { return StoredEnd(TEMP_PRO_KEY).has_value(); }

// The two lists answer different questions. For a player who already has pro, HasNoAds stays true
// and the general list is silent, yet the permanent list still hears true.
void UserData::SetNoAds() {
    const bool before = HasNoAds();
    const bool hadPermanent = HasPermanentNoAds();
    // Without a usable marker nothing is stored, so nothing may be announced either.
    if (!StoreMarker(NO_ADS_KEY, NoAdsMarker())) return;
    if (HasNoAds() != before) {
        CallSafely(TheUserDataState().noAdStatusChanged, !before);
        Log::Info(Internal::Tag::ADS, "Status changed: No Ads status set");
    }
    if (!hadPermanent) CallSafely(TheUserDataState().noAdPermanentStatusChanged, true);
}

// Clears only the permanent grant. If pro or a temporary grant remains, HasNoAds does not change
// and only the permanent list hears false.
void UserData::RevokeNoAds() {
    const bool before = HasNoAds();
    const bool hadPermanent = HasPermanentNoAds();
    Prefs().SetInt(NO_ADS_KEY, 0);
    if (HasNoAds() != before) {
        CallSafely(TheUserDataState().noAdStatusChanged, !before);
        Log::Info(Internal::Tag::ADS, "Status changed: No Ads status removed");
    }
    if (hadPermanent) CallSafely(TheUserDataState().noAdPermanentStatusChanged, false);
}

void UserData::SetTempNoAds(float days) {
    const bool before = HasNoAds();
    const DateTime now = DateTime::UtcNow();
    const std::optional<DateTime> end = ExtendedEnd(TEMP_NO_ADS_KEY, days, now);
    if (!end) return;
    Prefs().SetString(TEMP_NO_ADS_KEY, end->ToString(DATE_FORMAT));
    // Called directly because extending a running grant leaves HasNoAds unchanged: no announcement
    // would reach the hook, and the pending check would stay at the old end.
    CheckRemainingNoAds();
    if (HasNoAds() != before) CallSafely(TheUserDataState().noAdStatusChanged, !before);
    Log::Info(Internal::Tag::ADS, "Temporary no ads status has been granted. Remaining time: " + (*end - now).ToString());
}

// Leaves a pending check in place. When that check wakes it finds no stored end and returns, and a
// new grant replaces it before scheduling its own.
void UserData::RevokeTempNoAds() {
    if (!HasTempNoAds()) return;
    const bool before = HasNoAds();
    Prefs().SetString(TEMP_NO_ADS_KEY, "");
    if (HasNoAds() != before) CallDirectly(TheUserDataState().noAdStatusChanged, !before);
    Log::Info(Internal::Tag::ADS, "Status changed: Temp No Ads status removed");
}

void UserData::SetPro() {
    const bool proBefore = HasPro();
    const bool noAdsBefore = HasNoAds();
    if (!StoreMarker(PRO_KEY, ProMarker())) return;
    // With a temporary pro running, HasPro was already true: the marker is stored, but nothing is
    // announced or logged.
    if (HasPro() == proBefore) return;
    CallDirectly(TheUserDataState().proStatusChanged, !proBefore);
    // Pro implies no ads, so this status can change too. It is announced after the pro status, and
    // only if no other grant or forced setting already decided it.
    if (HasNoAds() != noAdsBefore) CallDirectly(TheUserDataState().noAdStatusChanged, !noAdsBefore);
    Log::Info(Internal::Tag::ADS, "Status changed: Pro status set");
}

void UserData::RevokePro() {
    const bool proBefore = HasPro();
    const bool noAdsBefore = HasNoAds();
    Prefs().SetInt(PRO_KEY, 0);
    // A temporary pro that is still running keeps HasPro true, so the permanent grant goes without
    // an announcement.
    if (HasPro() == proBefore) return;
    CallDirectly(TheUserDataState().proStatusChanged, !proBefore);
    if (HasNoAds() != noAdsBefore) CallDirectly(TheUserDataState().noAdStatusChanged, !noAdsBefore);
    Log::Info(Internal::Tag::ADS, "Status changed: Pro status removed");
}

void UserData::SetTempPro(float days) {
    const bool proBefore = HasPro();
    const bool noAdsBefore = HasNoAds();
    const DateTime now = DateTime::UtcNow();
    const std::optional<DateTime> end = ExtendedEnd(TEMP_PRO_KEY, days, now);
    if (!end) return;
    Prefs().SetString(TEMP_PRO_KEY, end->ToString(DATE_FORMAT));
    // Moves the pending check to the new end, also when pro was already on and no listener will be
    // called.
    CheckRemainingPro();
    if (HasPro() != proBefore) {
        CallDirectly(TheUserDataState().proStatusChanged, !proBefore);
        // Nested because a no-ads change here can only follow from a change of pro.
        if (HasNoAds() != noAdsBefore) CallDirectly(TheUserDataState().noAdStatusChanged, !noAdsBefore);
    }
    Log::Info(Internal::Tag::ADS, "Temporary pro status has been granted. Remaining time: " + (*end - now).ToString());
}

void UserData::RevokeTempPro() {
    if (!HasTempPro()) return;
    const bool proBefore = HasPro();
    const bool noAdsBefore = HasNoAds();
    Prefs().SetString(TEMP_PRO_KEY, "");
    // A permanent pro grant keeps the status true, so the end of the temporary one passes
    // unannounced.
    if (HasPro() == proBefore) return;
    CallDirectly(TheUserDataState().proStatusChanged, !proBefore);
    if (HasNoAds() != noAdsBefore) CallDirectly(TheUserDataState().noAdStatusChanged, !noAdsBefore);
}

// Revokes an ended grant or schedules the next look at a running one. It serves Init, new grants,
// the hook and the scheduled routine alike, so it must bear repeated calls; stopping the old check
// first keeps one pending at most.
void UserData::CheckRemainingNoAds() {
    if (!HasTempNoAds()) return;
    StopCheck(TheUserDataState().noAdsCheck);
    // Can be dereferenced because HasTempNoAds has just read the same key and, if needed, repaired
    // or removed a spoilt value.
    const DateTime end = *StoredEnd(TEMP_NO_ADS_KEY);
    const DateTime now = DateTime::UtcNow();
    if (end < now) {
        Log::Info(Internal::Tag::ADS, "Temporary no ads status expired");
        RevokeTempNoAds();
        return;
    }
    Log::Info(Internal::Tag::ADS, "Temporary no ads status remaining time: " + (end - now).ToString());
    // The 10 extra seconds put the wake-up past the end, so `end < now` holds then. A routine that
    // wakes too early does no harm: it finds time remaining and schedules again.
    ScheduleCheck(TheUserDataState().noAdsCheck, &UserData::CheckRemainingNoAds, (end - now).TotalSeconds() + 10);
}

// The same cycle as CheckRemainingNoAds, with its own key and handle, so the two grants expire
// independently.
void UserData::CheckRemainingPro() {
    if (!HasTempPro()) return;
    StopCheck(TheUserDataState().proCheck);
    const DateTime end = *StoredEnd(TEMP_PRO_KEY);
    const DateTime now = DateTime::UtcNow();
    if (end < now) {
        Log::Info(Internal::Tag::ADS, "Temporary pro status expired");
        RevokeTempPro();
        return;
    }
    Log::Info(Internal::Tag::ADS, "Temporary pro status remaining time: " + (end - now).ToString());
    ScheduleCheck(TheUserDataState().proCheck, &UserData::CheckRemainingPro, (end - now).TotalSeconds() + 10);
}

// Only true leads to a check. The false announced by RevokeTempNoAds during an expiry check
// therefore does not start another one.
void UserData::OnNoAdsStatusChange(bool status) {
    if (status) CheckRemainingNoAds();
}

void UserData::OnProStatusChange(bool status) {
    if (status) CheckRemainingPro();
}

std::int32_t UserData::GetProgress() { return Prefs().GetInt(PROGRESS_KEY, 0); }

// With the cap at 50 and 12 stored: 51 is ignored, 12 is ignored unless admin mode is on, 13 is
// stored and announced as progress, and 50 is stored and announced as the last level. Admin mode
// may also lower the value, but not pass the cap.
void UserData::SetProgress(std::int32_t progress) {
    if (progress > TheUserDataState().lastLevel) return;
    if (progress <= GetProgress() && !SuperUser::IsActive()) return;
    Prefs().SetInt(PROGRESS_KEY, progress);
    // The key is already written, so a listener that calls GetProgress sees the new level.
    // Reaching the cap calls lastLevelReached instead of onUserMadeProgress, not both.
    if (progress == TheUserDataState().lastLevel) {
        CallSafely(TheUserDataState().lastLevelReached);
    } else {
        CallSafely(TheUserDataState().onUserMadeProgress, progress);
    }
}

void UserData::SetLastLevel(std::int32_t level) {
    // Kept in memory only, so it has to be set again in each run; progress already stored above a
    // lower cap is left as it is.
    if (level >= 0) TheUserDataState().lastLevel = level;
}

std::int32_t UserData::GetGroup() { return TheUserDataState().groupValue; }

// Groups run from 0 to 99, so a limit of 20 takes in groups 0 to 19, about a fifth of players; 0
// takes in nobody and 100 everybody.
bool UserData::GroupIncludes(std::int32_t limit) { return TheUserDataState().groupValue < limit; }

std::string UserData::GetFirstVersion() { return TheUserDataState().firstVersion; }

// Stays true until the app's version differs from the first one stored: installed at 1.0, a player
// is new while 1.0 runs and no longer after updating to 1.1. Before the key is written, everyone
// counts as new.
bool UserData::IsNewUser() {
    return !Prefs().HasKey(FIRST_VERSION_KEY) || Prefs().GetString(FIRST_VERSION_KEY) == AppVersion();
}

std::string UserData::GetFBID() { return Prefs().GetString(FACEBOOK_ID_KEY); }

void UserData::SetFBID(std::string_view id) { Prefs().SetString(FACEBOOK_ID_KEY, id); }

std::string UserData::GetInstallerPackageName() { return Prefs().GetString(INSTALL_SOURCE_KEY); }

void UserData::SetInstallerPackageName(std::string_view name) { Prefs().SetString(INSTALL_SOURCE_KEY, name); }

void UserData::AddNoAdsStatusListener(const StatusListener& listener) { TheUserDataState().noAdStatusChanged += listener; }
void UserData::RemoveNoAdsStatusListener(const StatusListener& listener) { TheUserDataState().noAdStatusChanged -= listener; }
void UserData::AddProStatusListener(const StatusListener& listener) { TheUserDataState().proStatusChanged += listener; }
void UserData::RemoveProStatusListener(const StatusListener& listener) { TheUserDataState().proStatusChanged -= listener; }
void UserData::AddNoAdsPermanentStatusListener(const StatusListener& listener) {
    TheUserDataState().noAdPermanentStatusChanged += listener;
}
void UserData::RemoveNoAdsPermanentStatusListener(const StatusListener& listener) {
    TheUserDataState().noAdPermanentStatusChanged -= listener;
}
void UserData::AddProgressListener(const ProgressListener& listener) { TheUserDataState().onUserMadeProgress += listener; }
void UserData::RemoveProgressListener(const ProgressListener& listener) { TheUserDataState().onUserMadeProgress -= listener; }
void UserData::AddLastLevelReachedListener(const Action& listener) { TheUserDataState().lastLevelReached += listener; }
void UserData::RemoveLastLevelReachedListener(const Action& listener) { TheUserDataState().lastLevelReached -= listener; }

void UserData::SetFirstVersion() {
    // Written only when absent, so updates do not overwrite the version the player started with.
    if (!Prefs().HasKey(FIRST_VERSION_KEY)) Prefs().SetString(FIRST_VERSION_KEY, AppVersion());
    TheUserDataState().firstVersion = Prefs().GetString(FIRST_VERSION_KEY);
    Reporting::SetUserProperty("first_version", TheUserDataState().firstVersion);
    Reporting::SetCustomKey("first_version", TheUserDataState().firstVersion);
}

void UserData::SetUserGroup() {
    if (!Prefs().HasKey(GROUP_KEY)) {
        // Drawn once and then kept, so a player stays in one group. The remainder maps a draw of
        // 4273 to group 73; debug builds take 0, which every positive limit of GroupIncludes takes
        // in.
        Prefs().SetInt(GROUP_KEY, Internal::BuildFlags::IsDebug ? 0 : Platform::Engine::Random::Range(0, 10000) % 100);
    }
    TheUserDataState().groupValue = Prefs().GetInt(GROUP_KEY);
    Reporting::SetUserProperty("user_group", std::to_string(TheUserDataState().groupValue));
}

void UserData::ResetForTests() {
    if (Platform::Engine::Application::TryCurrent() != nullptr) {  // without one its routines are gone
        StopCheck(TheUserDataState().noAdsCheck);
        StopCheck(TheUserDataState().proCheck);
    }
    // Assigned only after the checks are stopped, because clearing the handles first would leave
    // running routines that nothing could stop.
    TheUserDataState() = UserDataState{};
}

}  // namespace Lanmere::Corvane::Core
