#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/Listener.h"

namespace Lanmere::Corvane::Core {

// The player's account-wide flags and facts: the no-ads status and the pro status, each permanent
// or for a limited time (pro implies no ads; an admin-forced ads setting overrides both), the highest
// level reached with a cap at the game's last level, the test group, the first installed version,
// the social-login id, and the device facts reported once at start (screen resolution, store,
// country, device tier).
//
// Everything is kept in the preference store under the "CRV." keys below. A permanent grant is the
// marker of UserDataSettings under its key (only an exact match counts); a temporary grant is its
// UTC end as "MM/dd/yyyy HH:mm:ss" text, checked at Init, whenever the status becomes true, and again
// 10 s after its end by a real-time routine, and cleared when found expired. Status changes are
// announced to listeners and logged under "ADS"; no line shows a marker. Process-wide, main thread.
class UserData {
public:
    using StatusListener = Platform::Listener<void(bool)>;
    using ProgressListener = Platform::Listener<void(std::int32_t)>;
    using Action = Platform::Listener<void()>;

    static constexpr std::string_view NO_ADS_KEY = "CRV.NoAds";
    static constexpr std::string_view TEMP_NO_ADS_KEY = "CRV.TempNoAds";
    static constexpr std::string_view PRO_KEY = "CRV.Pro";
    static constexpr std::string_view TEMP_PRO_KEY = "CRV.TmpPro";
    static constexpr std::string_view PROGRESS_KEY = "CRV.Progress";
    static constexpr std::string_view GROUP_KEY = "CRV.Group";
    static constexpr std::string_view FIRST_VERSION_KEY = "CRV.Version.First";
    static constexpr std::string_view FACEBOOK_ID_KEY = "CRV.FBID";
    static constexpr std::string_view SCREEN_RESOLUTION_KEY = "CRV.ScreenResolution";
    static constexpr std::string_view INSTALL_SOURCE_KEY = "CRV.InstallSource";
    static constexpr std::string_view DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";

    UserData() = delete;

    // Reports the device facts, checks the temporary statuses and settles the first version and the
    // test group.
    static void Init();
    // Start-up check: the packaged settings give both markers. Without them every buyer would read
    // as not granted, so the game does not start: an "ADS" error line naming the file (written at
    // every log level, never showing a value), and false.
    static bool CheckSettings();

    static bool HasNoAds();
    static bool HasTempNoAds();
    static bool HasPermanentNoAds();
    static bool HasPro();
    static bool HasTempPro();

    static void SetNoAds();
    static void RevokeNoAds();
    // Adds `days` to a running grant, or starts one from now; a result before now is refused.
    static void SetTempNoAds(float days);
    static void RevokeTempNoAds();
    static void SetPro();
    static void RevokePro();
    static void SetTempPro(float days);
    static void RevokeTempPro();

    static std::int32_t GetProgress();
    // Ignored above the last level, and unless admin mode is on, when not above the stored progress.
    static void SetProgress(std::int32_t progress);
    // Ignored below 0.
    static void SetLastLevel(std::int32_t level);

    static std::int32_t GetGroup();
    static bool GroupIncludes(std::int32_t limit);
    static std::string GetFirstVersion();
    static bool IsNewUser();
    static std::string GetFBID();
    static void SetFBID(std::string_view id);
    static std::string GetInstallerPackageName();
    static void SetInstallerPackageName(std::string_view name);

    static void AddNoAdsStatusListener(const StatusListener& listener);
    static void RemoveNoAdsStatusListener(const StatusListener& listener);
    static void AddProStatusListener(const StatusListener& listener);
    static void RemoveProStatusListener(const StatusListener& listener);
    static void AddNoAdsPermanentStatusListener(const StatusListener& listener);
    static void RemoveNoAdsPermanentStatusListener(const StatusListener& listener);
    static void AddProgressListener(const ProgressListener& listener);
    static void RemoveProgressListener(const ProgressListener& listener);
    static void AddLastLevelReachedListener(const Action& listener);
    static void RemoveLastLevelReachedListener(const Action& listener);

    // Expiry checks of the temporary statuses; a stored end that does not read throws
    // std::runtime_error.
    static void CheckRemainingNoAds();
    static void CheckRemainingPro();
    static void OnNoAdsStatusChange(bool status);
    static void OnProStatusChange(bool status);
    static void SetFirstVersion();
    static void SetUserGroup();

    // Test fixtures: stops the pending checks and forgets the state in memory (stored keys stay).
    static void ResetForTests();
};

}  // namespace Lanmere::Corvane::Core
