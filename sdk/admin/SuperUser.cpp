#include "sdk/admin/SuperUser.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/runtime/Guid.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/analytics/RemoteConfigManager.h"
#include "sdk/core/base/BuildFlags.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"
#include "sdk/core/security/Hash.h"

namespace Lanmere::Corvane::Admin {
namespace {

using Core::PersistentData;

// A value of the admin domain, read as T (`absent` when there is none): a value that does not read
// so (a spoilt domain file, a value of another kind) is said at a level release builds keep and
// reads as `spoilt`, the locked side, instead of stopping whatever asked.
template <class T>
T ReadAdmin(std::string_view key, const T& absent, const T& spoilt) {
    try {
        return PersistentData::Get<T>(key, absent, SuperUser::DOMAIN);
    } catch (const std::exception& error) {
        Core::Log::Severe(Core::Internal::Tag::ADMIN, "The admin value " + std::string(key) + " does not read (" +
                                                          error.what() + "); the admin tools stay locked on it");
        return spoilt;
    }
}

template <class T>
T ReadAdmin(std::string_view key, const T& absent) {
    return ReadAdmin<T>(key, absent, absent);
}

struct AdminState {
    bool initialized = false;               // Init has run: the domain may be read
    std::optional<std::string> adminKey;    // the remote admin key; none when missing or empty
    std::optional<std::string> expectedCode;  // the key's digest under the stored salt
    ListenerList<void()> activated;
    // Test stand-ins for the stored state.
    std::optional<bool> activeForTests;
    std::optional<bool> verboseForTests;
    std::optional<bool> forcedAdsForTests;
    SuperUser::AdStats bannerStats;
    SuperUser::AdStats rewardedStats;
    SuperUser::DetailedAdStats interStats;
};

AdminState& TheSuperUserState() {
    static AdminState state;
    return state;
}

std::string Digest(std::string_view salt, std::string_view key) {
    return Tools::Hash::GetSHA256Hash(std::string(salt) + ":" + std::string(key));
}

// Compares without stopping at the first difference.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

void ComputeExpectedCode() {
    AdminState& state = TheSuperUserState();
    state.expectedCode.reset();
    if (!state.adminKey) return;
    const std::string salt = ReadAdmin<std::string>(SuperUser::CODE_SALT_KEY, std::string());
    if (!salt.empty()) state.expectedCode = Digest(salt, *state.adminKey);
}

bool StoredCodeMatches() {
    AdminState& state = TheSuperUserState();
    if (state.activeForTests) return *state.activeForTests;
    if (!state.initialized || !state.expectedCode) return false;
    const std::string stored = ReadAdmin<std::string>(SuperUser::CODE_KEY, std::string());
    return !stored.empty() && SameText(stored, *state.expectedCode);
}

bool RunsInEditor() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Settings().IsEditor;
}

void ConfigureAdminTools() {
    Core::Log::SetLogRate(SuperUser::VerboseModeActive() ? Core::LogLevel::Verbose : Core::LogLevel::Info);
    RemoteConfigPanel::LoadModifiedParameters();
}

}  // namespace

void SuperUser::Init() {
    AdminState& state = TheSuperUserState();
    (void)Core::Log::Instance();  // the logger's level rule must not read the domain while it loads
    state.initialized = true;
    state.adminKey = GameData::RemoteConfigManager::Instance().GetValue(ADMIN_KEY);
    ComputeExpectedCode();
    if (IsActive()) ConfigureAdminTools();
}

bool SuperUser::IsActive() { return RunsInEditor() || Core::Internal::BuildFlags::IsDebug || StoredCodeMatches(); }

bool SuperUser::VerboseModeActive() {
    AdminState& state = TheSuperUserState();
    if (state.verboseForTests) return *state.verboseForTests;
    if (state.initialized && ReadAdmin<bool>(VERBOSE_MODE_KEY, false)) return true;
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr && app->Settings().ProductName.find("Corvane") != std::string::npos;
}

void SuperUser::SetLogLevel(Core::LogLevel level) {
    if (level == Core::LogLevel::Verbose) {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        PersistentData::Set(VERBOSE_MODE_KEY, true, DOMAIN);
        Core::Log::Verbose(Core::Internal::Tag::ADMIN, "Verbose mode activated");
        return;
    }
    PersistentData::Delete(VERBOSE_MODE_KEY, DOMAIN);
    TheSuperUserState().verboseForTests.reset();
    Core::Log::SetLogRate(IsActive() ? Core::LogLevel::Info : Core::LogLevel::Suppress);
}

bool SuperUser::ActivateAdminMode() {
    AdminState& state = TheSuperUserState();
    if (IsActive() || !state.initialized || !state.adminKey) return false;
    if (ReadAdmin<bool>(FULLY_BLOCKED_KEY, false, true)) return false;

    std::string salt = ReadAdmin<std::string>(CODE_SALT_KEY, std::string());
    if (salt.empty()) {
        salt = Platform::Guid::NewGuid().ToString("N");
        PersistentData::Set(CODE_SALT_KEY, salt, DOMAIN);
    }
    state.expectedCode = Digest(salt, *state.adminKey);
    PersistentData::Set(CODE_KEY, *state.expectedCode, DOMAIN);
    ConfigureAdminTools();
    Tools::Internal::SafeInvoke(state.activated);
    return true;
}

void SuperUser::DeactivateAdminMode() {
    PersistentData::Delete(CODE_KEY, DOMAIN);
    TheSuperUserState().activeForTests.reset();
    RemoteConfigPanel::ClearModifiedParameters();
    SetLogLevel(Core::LogLevel::Suppress);
}

void SuperUser::AddAdminActivatedListener(const Listener<void()>& listener) { TheSuperUserState().activated += listener; }

void SuperUser::RemoveAdminActivatedListener(const Listener<void()>& listener) { TheSuperUserState().activated -= listener; }

bool SuperUser::HasForcedAdsStatus() {
    if (TheSuperUserState().forcedAdsForTests) return true;
    return PersistentData::Has(FORCED_ADS_KEY, DOMAIN);
}

bool SuperUser::GetForcedAds() {
    if (const auto forced = TheSuperUserState().forcedAdsForTests) return *forced;
    return ReadAdmin<std::string>(FORCED_ADS_KEY, std::string()) == FORCED_ADS_ON;
}

void SuperUser::SetForcedAds(bool adsForcedOn) {
    PersistentData::Set(FORCED_ADS_KEY, adsForcedOn ? FORCED_ADS_ON : FORCED_ADS_OFF, DOMAIN);
}

void SuperUser::ClearForcedAds() {
    TheSuperUserState().forcedAdsForTests.reset();
    PersistentData::Delete(FORCED_ADS_KEY, DOMAIN);
}

void SuperUser::SetActiveForTests(bool active) { TheSuperUserState().activeForTests = active; }

void SuperUser::SetVerboseModeForTests(bool verbose) { TheSuperUserState().verboseForTests = verbose; }

void SuperUser::SetForcedAdsForTests(bool adsForcedOn) { TheSuperUserState().forcedAdsForTests = adsForcedOn; }

SuperUser::AdStats& SuperUser::BannerStats() { return TheSuperUserState().bannerStats; }
SuperUser::AdStats& SuperUser::RewardedStats() { return TheSuperUserState().rewardedStats; }
SuperUser::DetailedAdStats& SuperUser::InterStats() { return TheSuperUserState().interStats; }

void SuperUser::ResetForTests() { TheSuperUserState() = AdminState{}; }

}  // namespace Lanmere::Corvane::Admin
