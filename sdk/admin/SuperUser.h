#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/core/listeners/ListenerControlExtensions.h"
#include "sdk/core/logging/LogLevel.h"

namespace Lanmere::Corvane::Admin {

// The SDK's admin mode for testers. It is active when the admin code stored on the device matches
// the remote admin key ("CRV_admin_key", read by Init), in a debug build (Initializer::IsDebug), or
// inside the engine's editor. Its state lives in the data domain "CRVPD.SuperUser": the code, the
// verbose flag, the forced-ads setting and the "FullyBlocked" flag that forbids activation.
//
// The code is never kept in the clear: the domain holds a salted SHA-256 digest of the admin key
// ("Code", with a per-install random "CodeSalt"), and Init compares digests. A missing or empty
// remote key never matches and cannot be activated. No log line shows the key, the code or its digest.
//
// The domain is read only once Init has run, so that the logger, whose level depends on admin
// mode, can be created before the domain's own log lines are written. Main thread.
class SuperUser {
public:
    SuperUser() = delete;

    static constexpr std::string_view DOMAIN = "CRVPD.SuperUser";
    static constexpr std::string_view ADMIN_KEY = "CRV_admin_key";
    static constexpr std::string_view CODE_KEY = "Code";
    static constexpr std::string_view CODE_SALT_KEY = "CodeSalt";
    static constexpr std::string_view VERBOSE_MODE_KEY = "VerboseMode";
    static constexpr std::string_view FORCED_ADS_KEY = "ForcedAds";
    static constexpr std::string_view FULLY_BLOCKED_KEY = "FullyBlocked";
    // The forced-ads values the admin panel stores.
    static constexpr std::string_view FORCED_ADS_ON = "ForcedOn";
    static constexpr std::string_view FORCED_ADS_OFF = "ForcedOff";

    // Start-up step: reads the remote admin key and, when admin mode is active, configures the admin
    // tools (the log level: Verbose in verbose mode, else Info). Until the admin panels exist there
    // is no unlock gesture to listen for; ActivateAdminMode is what it calls.
    static void Init();

    static bool IsActive();
    // The stored verbose flag is set, or the application's product name contains "Corvane".
    static bool VerboseModeActive();
    // Verbose: log level Verbose, the verbose flag stored, "Verbose mode activated" logged. Any other
    // level: the flag deleted, the log level Info while admin mode is active, else Suppress.
    static void SetLogLevel(Core::LogLevel level);

    // What the unlock gesture does: stores the code of the admin key, configures the admin tools and
    // calls the activated listeners once. Refused (false, nothing called) when admin mode is already
    // active, the domain's "FullyBlocked" flag is set, or there is no remote admin key.
    static bool ActivateAdminMode();
    // Switching admin mode off: the stored code deleted, SetLogLevel(Suppress).
    static void DeactivateAdminMode();

    static void AddAdminActivatedListener(const Listener<void()>& listener);
    static void RemoveAdminActivatedListener(const Listener<void()>& listener);

    // The admin panel's forced-ads setting: whether one is stored, whether it forces ads on.
    static bool HasForcedAdsStatus();
    static bool GetForcedAds();
    static void SetForcedAds(bool adsForcedOn);
    static void ClearForcedAds();

    // Process-wide ad statistics the ad controllers count and the admin panel shows.
    struct AdStats {
        std::int32_t ImpressionCount = 0;
        std::int32_t NoFillCount = 0;
    };
    struct DetailedAdStats {
        std::int32_t ImpressionCount = 0;
        std::int32_t NoFillCount = 0;
        std::int32_t NoConnectionCount = 0;
        std::int32_t CooldownCount = 0;
        std::int32_t LowLevelCount = 0;  // interstitial attempts refused for a low level
        std::int32_t LowEcpmCount = 0;
    };
    static AdStats& BannerStats();
    static AdStats& RewardedStats();
    static DetailedAdStats& InterStats();

    // Test fixtures: answers that stand in for the stored state without touching the data domain
    // (admin mode on, verbose mode on, a forced-ads setting). ResetForTests removes them and forgets
    // the key, the listeners, the ad statistics and whether Init ran.
    static void SetActiveForTests(bool active);
    static void SetVerboseModeForTests(bool verbose);
    static void SetForcedAdsForTests(bool adsForcedOn);
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Admin
