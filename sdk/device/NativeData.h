#pragma once

#include <map>
#include <optional>

#include <cstdint>
#include <string>

#include "sdk/core/config/Store.h"
#include "sdk/device/BaseNativeData.h"

namespace Lanmere::Corvane::Tools {

// The SDK's source of facts about the device and the installed app. A static facade over one
// BaseNativeData object, created on first use and kept for the process. Main thread.
class NativeData {
public:
    NativeData() = delete;

    static Internal::BaseNativeData& Instance();

    // The full path of the folder where the app keeps its persistent files, asked of the platform
    // once and then cached (until ResetInstance).
    static const std::string& PersistentDataPath();
    // The screen's width and height in pixels, asked on every read.
    static Internal::BaseNativeData::Size ScreenSize() { return Instance().GetScreenSize(); }
    // The store that installed the app (Unknown when the platform cannot tell).
    static Core::Store InstallSource() { return Instance().GetPackageSource(); }
    // The platform's installer package name; may be empty.
    static std::string InstallerPackageName() { return Instance().GetInstallerPackageName(); }

    // The app's build version code, its store link and whether the device is a tablet: asked once,
    // then cached (until ResetInstance).
    static const std::string& VersionCode();
    static const std::string& StoreURL();
    static bool IsTablet();
    // Asked on every read.
    // The extras of the intent that launched (or brought back) the app; none without one.
    static std::optional<std::map<std::string, std::string>> IntentData();
    static bool IsDarkModeOn() { return Instance().GetIsDarkModeOn(); }
    static std::int32_t FontSize() { return Instance().GetFontSize(); }
    static std::int32_t DisplaySize() { return Instance().GetDisplaySize(); }
    static Platform::Engine::Rect SafeArea() { return Instance().GetSafeArea(); }
    static float PrefsFileSize() { return Instance().GetPrefsFileSize(); }
    static float AllPrefsFileSize() { return Instance().GetAllPrefsFileSize(); }
    static std::int32_t PrefsCount() { return Instance().GetPrefsCount(); }
    static float AppSize() { return Instance().GetAppSize(); }
    static float DataSize() { return Instance().GetDataSize(); }
    static float CacheSize() { return Instance().GetCacheSize(); }
    static float SubstitutePrefsFileSize() { return Instance().GetSubstitutePrefsFileSize(); }
    static std::int32_t SubstitutePrefsCount() { return Instance().GetSubstitutePrefsCount(); }

    // The consent-management form's values on the device (the preference store): the TC string under
    // "IABTCF_TCString" (empty when none; a value once read stays the answer while the store holds
    // none) and the purpose consents under "IABTCF_PurposeConsents" (one "0" or "1" per purpose,
    // purpose 1 first). Read on every use.
    static std::string TCString();
    static std::string PurposeConsents();
    // The app runs on a desktop Mac.
    static bool IsRunningOnMac() { return Instance().GetIsRunningOnMac(); }

    // Late start-up step: starts the device mute check.
    static void InitMuteCheck();

    // Test fixtures: drops the service object, so that the next use creates a fresh one.
    static void ResetInstance();
};

}  // namespace Lanmere::Corvane::Tools
