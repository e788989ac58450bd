#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/math/Rect.h"
#include "sdk/core/config/Store.h"

namespace Lanmere::Corvane::Tools::Internal {

// The device facts behind the NativeData facade: the platform's implementation, or
// NativeDataPlaceholder where the platform has none. Main thread.
class BaseNativeData {
public:
    using Size = std::pair<std::int32_t, std::int32_t>;  // width, height in pixels

    virtual ~BaseNativeData() = default;

    // The store that installed the app. The base answers the build store of the SDK's build settings
    // (ResourceData), Unknown without them.
    virtual Core::Store GetPackageSource();
    // The platform's installer package name; the base answers the empty text.
    virtual std::string GetInstallerPackageName();
    virtual Size GetScreenSize() = 0;

    // The facts below answer what a device without the platform's services shows: the engine's own
    // version text and safe area, the store link formed from the app's identifier on Android (empty
    // elsewhere), no tablet, no night mode, default font and display sizes, and no file sizes (the
    // file-manager plug-in is the platform's).
    virtual std::string GetVersionCode();
    virtual std::string GetStoreURL();
    virtual bool GetIsTablet() { return false; }
    virtual bool GetIsDarkModeOn() { return false; }
    virtual bool GetIsRunningOnMac() { return false; }
    // -1 smaller than default, 0 default, 1 larger.
    virtual std::int32_t GetFontSize() { return 0; }
    virtual std::int32_t GetDisplaySize() { return 0; }
    // Pixels, y from the bottom edge.
    virtual Platform::Engine::Rect GetSafeArea();
    virtual float GetPrefsFileSize() { return 0; }
    virtual float GetAllPrefsFileSize() { return 0; }
    virtual std::int32_t GetPrefsCount() { return 0; }
    virtual float GetAppSize() { return 0; }
    virtual float GetDataSize() { return 0; }
    virtual float GetCacheSize() { return 0; }
    virtual float GetSubstitutePrefsFileSize() { return 0; }
    virtual std::int32_t GetSubstitutePrefsCount() { return 0; }
    // Starts the platform's device mute check; the base has none to start.
    virtual void InitMuteCheck() {}
};

}  // namespace Lanmere::Corvane::Tools::Internal
